#pragma once

#include <QMap>
#include <QMdiArea>
#include <QStringList>

#include "MdiFrame.h"

class QMdiSubWindow;
class QWidget;

namespace hg::test {

// A stand-in for the main window: records what child windows send it and holds a real QMdiArea.
// Installs itself as the main frame for its lifetime.
class FakeMdiFrame : public MdiFrame {
public:
    FakeMdiFrame();
    ~FakeMdiFrame() override;

    void SetMDIToolbar(const QString& mask = QStringLiteral("001001010")) override;
    void setStatusPanelText(int panel, const QString& text) override { m_panels[panel] = text; }
    QString statusPanelText(int panel) const override { return m_panels.value(panel); }
    void setToolbarBandVisible(bool visible) override { m_bandVisible = visible; }
    bool isToolbarBandVisible() const override { return m_bandVisible; }
    int ChildCount() const override;
    QMdiArea* mdiArea() const override { return m_area; }
    int toolbarHeight() const override { return 0; }

    // Opens a data-entry window as the main window's opener does: counts it, shows the band,
    // shows it in a sub-window of the area and activates it. The sub-window deletes itself on close.
    QMdiSubWindow* open(QWidget* child);
    // Activation as the main window passes it on: calls the child's Form_Activate when it has one.
    static void activate(QWidget* child);

    QString lastMask() const { return m_masks.isEmpty() ? QString() : m_masks.back(); }
    const QStringList& masks() const { return m_masks; }
    void clearMasks() { m_masks.clear(); }

private:
    QMdiArea* m_area;
    QStringList m_masks;
    QMap<int, QString> m_panels;
    bool m_bandVisible = false;
    MdiFrame* m_previous;
};

}  // namespace hg::test
