#pragma once
// The print job's printer on a real page: a QPrinter (a system printer) or a QPdfWriter, drawn
// with QPainter. Centimetres are turned into device pixels at the device's resolution, so the
// line widths stay in device pixels as the layout wants them.
#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "printing/Printer.h"

class QPagedPaintDevice;

namespace sv {

class QtPagePrinter : public Printer {
public:
    // Starts painting on `device` at once (for a QPrinter: starts the print job).
    explicit QtPagePrinter(QPagedPaintDevice& device);
    ~QtPagePrinter() override;

    // False when the device could not be opened for painting (nothing is drawn then).
    bool IsActive() const { return painter_.isActive(); }
    // True once EndDoc has finished the document without an error.
    bool Finished() const { return finished_; }

    void PreparePrinter() override;
    double PrintableWidth() const override { return widthCm_; }
    double PrintableHeight() const override { return heightCm_; }
    void SetLineWidth(int devicePixels) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void SetFontSize(double points) override;
    double FontSize() const override { return font_.pointSizeF(); }
    void SetFontBold(bool bold) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void DrawText(double x, double y, const std::string& text) override;
    void NewPage() override;
    void EndDoc() override;

private:
    double Px(double cm) const { return cm * pxPerCm_; }
    const QFontMetricsF& Metrics() const;
    void FontChanged();

    QPagedPaintDevice& device_;
    QPainter painter_;
    double pxPerCm_ = 1.0;
    double widthCm_ = 0.0;
    double heightCm_ = 0.0;
    QPen pen_;
    QFont font_;
    // Measured once per font change: a page of 4 grids measures some 600 symbols.
    mutable std::optional<QFontMetricsF> metrics_;
    bool finished_ = false;
};

} // namespace sv
