#pragma once

#include <QString>

class QMdiArea;
class QWidget;

namespace hg {

// What child windows need of the main window. The main window implements it; tests may install
// a fake. Child windows reach it through mainFrame() and never name the main window's type.
class MdiFrame {
public:
    virtual ~MdiFrame() = default;
    // Enables the toolbar buttons and File items by a nine-character mask of "0"/"1".
    virtual void SetMDIToolbar(const QString& mask = QStringLiteral("001001010")) = 0;
    // Panel text of the main status bar (panel 1 is the hint panel).
    virtual void setStatusPanelText(int panel, const QString& text) = 0;
    virtual QString statusPanelText(int panel) const = 0;
    // Shows or hides the band that holds the toolbar.
    virtual void setToolbarBandVisible(bool visible) = 0;
    virtual bool isToolbarBandVisible() const = 0;
    // Number of child windows loaded (of any kind).
    virtual int ChildCount() const = 0;
    virtual QMdiArea* mdiArea() const = 0;
    // Height of the main toolbar, for placing child windows.
    virtual int toolbarHeight() const = 0;
};

MdiFrame* mainFrame();
void setMainFrame(MdiFrame* frame);

// The closing half of the open-children protocol, shared by every data-entry window (the
// deduction-items window included): takes one from the count, hides the band when it reaches 0,
// shows the Ctrl-O hint when no other child window stays loaded (else empties the panel), then
// sends the all-off mask. `closing` is the window being closed.
void DataEntryWindowClosed(QWidget* closing, bool sendMask = true);

// Places a child window centred in the screen's client area, raised by the main toolbar's
// height. Only windows whose "ScaleMode" property is 1 (twips, the default) are moved.
bool CenterForm(QWidget* window);

}  // namespace hg
