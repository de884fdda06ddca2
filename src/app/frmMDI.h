#pragma once

#include <QMainWindow>
#include <QPointer>

#include "MdiFrame.h"

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;

namespace hg {

// The main window: a multiple-document frame with the menus, the toolbar band and the status bar.
// It passes the File and toolbar commands by member name to whichever child window is active.
class frmMDI : public QMainWindow, public MdiFrame {
    Q_OBJECT
public:
    // The one main window, created on first use (as showing a child window loads it).
    static frmMDI* Load();
    // Loads and shows the main window; the first showing fills the screen, where the child
    // windows are centred.
    static frmMDI* Show();
    // The loaded main window, or null.
    static frmMDI* instance();

    ~frmMDI() override;

    // MdiFrame
    void SetMDIToolbar(const QString& ButtonSettings = QStringLiteral("001001010")) override;
    void setStatusPanelText(int panel, const QString& text) override;
    QString statusPanelText(int panel) const override;
    void setToolbarBandVisible(bool visible) override;
    bool isToolbarBandVisible() const override;
    int ChildCount() const override;
    QMdiArea* mdiArea() const override { return m_mdiArea; }
    int toolbarHeight() const override;

    // The command words of the toolbar: "New", "Save", "Print", "PrintPreview", "Delete", "Close".
    void tbrMDI_ButtonClick(const QString& tag);
    void mnuFile_Click(int index);
    void mnuShipData_Click(int index);
    void mnuHullGauge_Click(int index);
    void mnuTools_Click(int index);
    void mnuHelp_Click(int index);
    void mnuVeltrix_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMDI();
    void MDIForm_Load();
    void MDIForm_Unload();
    void MDIForm_Activate();
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    QAction* addItem(QMenu* menu, const QString& menuName, int index, const QString& caption,
                     void (frmMDI::*handler)(int));
    void SetMenuIcon(const QString& key, const QString& itemName);
    QWidget* activeChild() const;
    // Calls the member (a normalized signature) on the active child, only when the child offers it.
    void sendCommand(const char* signature, QGenericArgument argument = QGenericArgument());
    void sendPrint(bool preview);
    void closeActiveChild();
    void subWindowActivated(QMdiSubWindow* sub);
    // Passes the activation on to the child: it sends its mask (Form_Activate).
    void activateChild(QMdiSubWindow* sub);
    void fillWindowMenu();
    void updateClock();
    void updateKeyStates(const QEvent* event);

    QMdiArea* m_mdiArea = nullptr;
    QFrame* cbMDI = nullptr;
    QToolBar* tbrMDI = nullptr;
    QStatusBar* sb1 = nullptr;
    QLabel* m_panels[6] = {};
    QMenu* m_windowMenu = nullptr;
    QTimer* m_clock = nullptr;
    QPointer<QMdiSubWindow> m_lastActivated;
    bool m_insertOn = false;
};

}  // namespace hg
