#pragma once

#include <QMap>
#include <QMdiArea>
#include <QStringList>

#include "MdiFrame.h"

class QListWidget;
class QMdiSubWindow;
class QWidget;

namespace hg::test {

// A stand-in for the main window: records the masks, panel texts and band visibility that child
// windows send it, holds a real QMdiArea, opens windows as the opener does, activates children
// through their Form_Activate and sends commands by member name. Installs itself as the main frame
// for its lifetime and starts and ends with no open data-entry window counted.
class FakeMdiFrame : public MdiFrame {
public:
    FakeMdiFrame();
    ~FakeMdiFrame() override;

    void SetMDIToolbar(const QString& mask = QStringLiteral("001001010")) override;
    void setStatusPanelText(int panel, const QString& text) override { m_panels[panel] = text; }
    // A panel no window wrote reads "untouched", so an empty text written is told from none.
    QString statusPanelText(int panel) const override { return m_panels.value(panel, QStringLiteral("untouched")); }
    void setToolbarBandVisible(bool visible) override { m_bandVisible = visible; }
    bool isToolbarBandVisible() const override { return m_bandVisible; }
    int ChildCount() const override;
    QMdiArea* mdiArea() const override { return m_area; }
    int toolbarHeight() const override { return 0; }

    // Opens a data-entry window as the main window's opener does: counts it, shows the band,
    // shows it in a sub-window of the area and activates it. The sub-window deletes itself on close.
    QMdiSubWindow* open(QWidget* child);
    template <typename Window>
    Window* open()
    {
        auto* window = new Window;
        open(window);
        return window;
    }
    // Activation as the main window passes it on: calls the child's Form_Activate when it has one.
    static void activate(QWidget* child);
    // A File or toolbar command: sent only when the active child offers the member; false when not.
    bool command(const char* member);
    // File > Close on the active child.
    void closeActive();

    QString lastMask() const { return masks.isEmpty() ? QString() : masks.back(); }
    void clearMasks() { masks.clear(); }
    // Toolbar state of the last mask: position 1 New, 2 Save, 4 Print, 5 Preview, 7 Delete, 9 Close.
    bool enabled(int position) const;

    // The lines of a list, top to bottom.
    static QStringList texts(const QListWidget* list);
    // Clicks the line showing `text`; false when there is none.
    static bool click(QListWidget* list, const QString& text);

    // Every mask received, oldest first.
    QStringList masks;

private:
    QMdiArea* m_area;
    QMap<int, QString> m_panels;
    bool m_bandVisible = false;
    MdiFrame* m_previous;
};

}  // namespace hg::test
