#include "ReportLabelFit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextLayout>
#include <cmath>
#include <vector>

namespace hg {

namespace {

// Text is measured at print resolution, where it lays out as it prints.
constexpr double kReferenceDpi = 1200;
constexpr double kPixelsPerPoint = kReferenceDpi / 72;
constexpr double kStep = 0.25;
// Glyph widths follow the pixel grid of the device: on a coarse one a text runs up to about
// 1.5 % wider than here, so that much of a label's width stays spare.
constexpr double kUsableWidth = 0.985;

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

// The sizes to try, from the label's own down to the floor (or its own, when that is smaller).
std::vector<double> sizesFrom(double own)
{
    std::vector<double> sizes{own};
    for (double s = own - kStep; s >= ReportLabelFit::kMinimumFontSize - 1e-9; s -= kStep) sizes.push_back(s);
    return sizes;
}

struct Lines {
    QStringList lines;
    bool complete = true;  // every word found room
    int lastStart = 0;     // where the last line with room starts in the text
};

// The text broken into lines `width` pixels wide, as many as `height` pixels hold; a line break
// of the text starts a new line.
Lines breakLines(const QString& text, const QFont& font, double width, double height, QTextOption::WrapMode wrap)
{
    const QFontMetricsF m = metrics(font);
    QTextLayout layout(text, font, &reference());
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    Lines result;
    double used = 0;
    int end = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Lines follow each other as QPainter sets them: a leading apart, each on a whole pixel.
        const double needed = std::ceil(used + (result.lines.isEmpty() ? 0 : m.leading())) + line.height();
        if (needed > height || line.naturalTextWidth() > width) break;
        used = needed;
        result.lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
        result.lastStart = line.textStart();
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    result.complete = end >= text.size();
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

ReportLabelFit::ReportLabelFit(const ReportLabel& label)
{
    if (label.wordWrap)
        fitLines(label);
    else
        fitOneLine(label);
}

void ReportLabelFit::fitOneLine(const ReportLabel& label)
{
    const double width = label.rect.width() * kPixelsPerPoint * kUsableWidth;
    const double height = label.rect.height() * kPixelsPerPoint;
    m_text = label.caption;
    m_text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    bool fitted = false;
    for (const double size : sizesFrom(label.fontSize)) {
        m_size = size;
        m_font = font(label, size);
        const QFontMetricsF m = metrics(m_font);
        if (m.horizontalAdvance(m_text) <= width && m.height() <= height) {
            fitted = true;
            break;
        }
    }
    if (!fitted) {
        const QString whole = m_text;
        m_text = metrics(m_font).elidedText(whole, Qt::ElideRight, width);
        m_shortened = m_text != whole;
    }
    m_topOffset = (metrics(font(label, label.fontSize)).ascent() - metrics(m_font).ascent()) / kPixelsPerPoint;
}

void ReportLabelFit::fitLines(const ReportLabel& label)
{
    const double width = label.rect.width() * kPixelsPerPoint * kUsableWidth;
    // Half a point spare for the rounding of line positions on a coarser device.
    const double height = (label.rect.height() - 0.5) * kPixelsPerPoint;
    QString text = label.caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    Lines lines;
    for (const double size : sizesFrom(label.fontSize)) {
        m_size = size;
        m_font = font(label, size);
        lines = breakLines(text, m_font, width, height, QTextOption::WordWrap);
        if (lines.complete) break;
    }
    if (!lines.complete) {
        // At the smallest size a word too long for a line is broken, and the last line that has
        // room ends the text with an ellipsis.
        lines = breakLines(text, m_font, width, height, QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (!lines.complete) {
            QString rest = text.mid(lines.lastStart);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            const QString shortened = metrics(m_font).elidedText(rest.trimmed(), Qt::ElideRight, width);
            if (lines.lines.isEmpty())
                lines.lines << shortened;
            else
                lines.lines.last() = shortened;
            m_shortened = true;
        }
    }
    m_text = lines.lines.join(QLatin1Char('\n'));
}

}  // namespace hg
