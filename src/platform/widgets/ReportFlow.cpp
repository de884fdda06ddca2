#include "ReportFlow.h"

#include <algorithm>
#include <numeric>

namespace hg {

namespace {
// Labels meet when one's bottom is the next one's top; sums of points differ by less.
constexpr double kTouching = 0.01;
constexpr double kSizeStep = 0.25;
constexpr double kOwnTextSize = 9.75;
}  // namespace

ReportFlow::ReportFlow(const ReportLayout& layout, const QSizeF& page)
{
    const double widthScale = std::min(1.0, page.width() / std::max(layout.width, 1.0));
    const auto fits = [&] { return m_height * widthScale <= page.height() + kTouching; };
    // Texts a quarter point smaller at a time (of a text at the report's usual size).
    const double floor = ReportLabelFit::kMinimumFontSize / kOwnTextSize;
    // The writer's line breaks give way before the page is printed smaller.
    for (const bool breaksAsBlanks : {false, true}) {
        for (double textScale = 1; textScale >= floor - 1e-9; textScale -= kSizeStep / kOwnTextSize) {
            place(layout, textScale, breaksAsBlanks);
            if (fits()) {
                m_scale = widthScale;
                return;
            }
        }
    }
    m_scale = std::min(widthScale, page.height() / m_height);
}

void ReportFlow::place(const ReportLayout& layout, double textScale, bool breaksAsBlanks)
{
    m_labels.clear();
    double top = 0;
    for (const ReportSection& section : layout.sections) {
        const size_t first = m_labels.size();
        for (const ReportLabel& l : section.labels)
            m_labels.push_back(Placed{&l, l.rect.translated(0, top), ReportLabelFit(l, textScale, breaksAsBlanks)});
        // Top to bottom: whatever stands wholly below a label moves down by as much as that label
        // moved and grew.
        std::vector<size_t> order(section.labels.size());
        std::iota(order.begin(), order.end(), first);
        std::stable_sort(order.begin(), order.end(),
                         [this](size_t a, size_t b) { return m_labels[a].rect.top() < m_labels[b].rect.top(); });
        std::vector<double> shift(m_labels.size(), 0);
        double sectionGrowth = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const Placed& p = m_labels[order[i]];
            for (size_t j = 0; j < i; ++j) {
                const Placed& above = m_labels[order[j]];
                if (above.rect.bottom() <= p.rect.top() + kTouching)
                    shift[order[i]] = std::max(shift[order[i]], shift[order[j]] + above.fit.height() - above.rect.height());
            }
            sectionGrowth = std::max(sectionGrowth, shift[order[i]] + p.fit.height() - p.rect.height());
        }
        for (size_t i = first; i < m_labels.size(); ++i) {
            QRectF& r = m_labels[i].rect;
            r.translate(0, shift[i]);
            r.setHeight(m_labels[i].fit.height());
        }
        top += section.height + sectionGrowth;
    }
    m_height = top;
}

}  // namespace hg
