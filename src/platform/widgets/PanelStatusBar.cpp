/*
 * Builds a status bar from plain text labels and reads or writes them by number, with panel() as
 * the one place that checks the range.
 */
#include "PanelStatusBar.h"

#include <QLabel>

namespace hg {

PanelStatusBar::PanelStatusBar(int panels, QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < panels; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        // The first panel takes the spare width.
        addWidget(label, i == 0 ? 1 : 0);
        m_panels.push_back(label);
    }
}

QLabel* PanelStatusBar::panel(int panel) const
{
    // Panel 1 is list index 0; a number outside the range gives null, which panelText turns into
    // an empty string.
    return panel >= 1 && panel <= m_panels.size() ? m_panels.at(panel - 1) : nullptr;
}

QString PanelStatusBar::panelText(int panel) const
{
    const QLabel* l = this->panel(panel);
    return l ? l->text() : QString();
}

void PanelStatusBar::setPanelText(int panel, const QString& text)
{
    if (QLabel* l = this->panel(panel)) l->setText(text);
}

}  // namespace hg
