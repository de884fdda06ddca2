#include "ReportLabelFit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace hg {

namespace {

// Text is measured at print resolution, where it lays out as it prints.
constexpr double kReferenceDpi = 1200;
constexpr double kPixelsPerPoint = kReferenceDpi / 72;
constexpr double kStep = 0.25;
// Glyph widths follow the pixel grid of the device: on a coarse one a text runs up to about
// 1.5 % wider than here, so that much of a label's width stays spare.
constexpr double kUsableWidth = 0.985;
// Half a point spare below the last line for the rounding of line positions on a coarser device.
constexpr double kSpareBelow = 0.5;

const QImage& reference()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(kReferenceDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kReferenceDpi / 0.0254));
        return i;
    }();
    return image;
}

QFontMetricsF metrics(const QFont& font) { return QFontMetricsF(font, &reference()); }

struct Lines {
    QStringList lines;
    double height = 0;  // pixels
};

// The text broken into lines `width` pixels wide: at word ends where it can, inside a word that
// is wider than a line; a line break of the text starts a new line.
Lines breakLines(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF m = metrics(font);
    QTextLayout layout(text, font, &reference());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Lines result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Lines follow each other as QPainter sets them: a leading apart, each on a whole pixel.
        result.height = std::ceil(result.height + (result.lines.isEmpty() ? 0 : m.leading())) + line.height();
        result.lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return result;
}

}  // namespace

QFont ReportLabelFit::font(const ReportLabel& label, double pointSize)
{
    QFont f(label.fontName);
    f.setPointSizeF(pointSize);
    f.setBold(label.bold);
    // Unhinted glyphs keep their widths at every resolution, so what fits here fits on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

ReportLabelFit::ReportLabelFit(const ReportLabel& label, double textScale, bool breaksAsBlanks)
{
    m_height = label.rect.height();
    if (label.wordWrap) {
        // Only a text that outgrows its label at its own size is set smaller.
        const double own = label.fontSize;
        fitLines(label, own, false);
        if (m_height > label.rect.height() && (textScale < 1 || breaksAsBlanks))
            fitLines(label, own <= kMinimumFontSize ? own : std::max(kMinimumFontSize, own * std::min(textScale, 1.0)),
                     breaksAsBlanks);
    } else if (!fitOneLine(label)) {
        fitLines(label, std::min(label.fontSize, kMinimumFontSize), breaksAsBlanks);
    }
}

bool ReportLabelFit::fitOneLine(const ReportLabel& label)
{
    const double width = label.rect.width() * kPixelsPerPoint * kUsableWidth;
    const double height = label.rect.height() * kPixelsPerPoint;
    m_text = label.caption;
    m_text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (double size = label.fontSize; size >= std::min(label.fontSize, kMinimumFontSize) - 1e-9; size -= kStep) {
        m_size = size;
        m_font = font(label, size);
        const QFontMetricsF m = metrics(m_font);
        if (m.horizontalAdvance(m_text) <= width && m.height() <= height) {
            m_topOffset = (metrics(font(label, label.fontSize)).ascent() - m.ascent()) / kPixelsPerPoint;
            return true;
        }
    }
    return false;
}

void ReportLabelFit::fitLines(const ReportLabel& label, double size, bool breaksAsBlanks)
{
    QString text = label.caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), breaksAsBlanks ? QChar(QLatin1Char(' ')) : QChar::LineSeparator);
    m_size = size;
    m_font = font(label, size);
    const Lines lines = breakLines(text, m_font, label.rect.width() * kPixelsPerPoint * kUsableWidth);
    m_text = lines.lines.join(QLatin1Char('\n'));
    const double needed = lines.height / kPixelsPerPoint + kSpareBelow;
    // The first line of a smaller text on the baseline of the label's own size, level with its
    // caption, as far as the label has that room: the page has none to spare for it.
    const double baseline = (metrics(font(label, label.fontSize)).ascent() - metrics(m_font).ascent()) / kPixelsPerPoint;
    m_topOffset = std::clamp(label.rect.height() - needed, 0.0, baseline);
    m_height = std::max(label.rect.height(), m_topOffset + needed);
}

}  // namespace hg
