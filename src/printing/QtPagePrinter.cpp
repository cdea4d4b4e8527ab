#include "printing/QtPagePrinter.h"

#include <QPagedPaintDevice>
#include <QString>

namespace sv {

namespace {

constexpr double kCmPerInch = 2.54;

} // namespace

QtPagePrinter::QtPagePrinter(QPagedPaintDevice& device) : device_(device) {
    pxPerCm_ = device_.logicalDpiX() / kCmPerInch;
    // The printable area as the page layout gives it, not the device's whole pixels, so an A4
    // sheet with 0.5 cm margins is exactly 20 x 28.7 cm.
    const QRectF area = device_.pageLayout().paintRect(QPageLayout::Millimeter);
    widthCm_ = area.width() / 10.0;
    heightCm_ = area.height() / 10.0;
    pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.begin(&device_);
}

QtPagePrinter::~QtPagePrinter() {
    if (painter_.isActive()) painter_.end();
}

void QtPagePrinter::PreparePrinter() {
    pen_.setStyle(Qt::SolidLine);
    painter_.setPen(pen_);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

void QtPagePrinter::SetLineWidth(int devicePixels) {
    if (pen_.width() == devicePixels) return;
    pen_.setWidth(devicePixels);
    painter_.setPen(pen_);
}

void QtPagePrinter::DrawLine(double x1, double y1, double x2, double y2) {
    painter_.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void QtPagePrinter::SetFontSize(double points) {
    if (points <= 0) return;
    font_.setPointSizeF(points);
    FontChanged();
}

void QtPagePrinter::SetFontBold(bool bold) {
    if (font_.bold() == bold) return;
    font_.setBold(bold);
    FontChanged();
}

void QtPagePrinter::FontChanged() {
    painter_.setFont(font_);
    metrics_.reset();
}

const QFontMetricsF& QtPagePrinter::Metrics() const {
    if (!metrics_) metrics_.emplace(font_, &device_);
    return *metrics_;
}

double QtPagePrinter::TextWidth(const std::string& text) const {
    return Metrics().horizontalAdvance(QString::fromStdString(text)) / pxPerCm_;
}

double QtPagePrinter::TextHeight(const std::string&) const {
    // The font's line height, whatever the characters: symbols of one size centre alike.
    return Metrics().height() / pxPerCm_;
}

void QtPagePrinter::DrawText(double x, double y, const std::string& text) {
    // The layout places a text by its top-left corner; Qt draws from the baseline.
    painter_.drawText(QPointF(Px(x), Px(y) + Metrics().ascent()), QString::fromStdString(text));
}

void QtPagePrinter::NewPage() {
    device_.newPage();
}

void QtPagePrinter::EndDoc() {
    if (painter_.isActive()) finished_ = painter_.end();
}

} // namespace sv
