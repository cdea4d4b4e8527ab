#pragma once
// Printing to a PDF file: the page a PDF printer uses (A4 unless another size was chosen, 0.5 cm
// margins on every side, 600 dpi like an ordinary laser printer) and a safe write of the file.
#include <functional>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace sv {

class Printer;

inline constexpr int kPdfResolution = 600;  // dpi
inline constexpr double kPdfMarginMm = 5.0; // on every side
QPageLayout PdfPageLayout(const QPageSize& size = QPageSize(QPageSize::A4),
                          QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Writes one PDF document to `path`, drawn by `draw` on a printer with `layout`. The file is
// written beside its target and takes its place once complete (files/ReplacementFile.h), so a
// failure leaves no half-written file and any earlier file untouched, and a target that is no
// regular file (a pipe, a device, a folder) is refused untouched. Returns the empty string on
// success, else the reason.
QString WritePdf(const QString& path, const QPageLayout& layout,
                 const std::function<void(Printer&)>& draw);

} // namespace sv
