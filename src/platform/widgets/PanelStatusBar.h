#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

namespace hg {

// A status bar of numbered text panels (1-based), as the system's status bars are addressed.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PanelStatusBar(int panels = 1, QWidget* parent = nullptr);

    // Out-of-range panels are ignored (text "" when read).
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QLabel* panel(int panel) const;

private:
    QList<QLabel*> m_panels;
};

}  // namespace hg
