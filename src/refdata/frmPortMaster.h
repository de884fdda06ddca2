#pragma once

#include <QVariant>
#include <QWidget>

#include "DataControl.h"

class QLineEdit;
class QStatusBar;

namespace hg {
class DataList;
class XPCaption;
}

// The ports: every port in a list ordered by name, the picked one in three boxes, added, changed
// and deleted through the recordset of the window's own data control.
class frmPortMaster : public QWidget {
    Q_OBJECT
public:
    explicit frmPortMaster(QWidget* parent = nullptr);
    ~frmPortMaster() override;

    // Commands of the main window. Each returns 1 when done, 0 when the user stopped it or there
    // was nothing to do, or the window's failure number.
    Q_INVOKABLE int RNew();
    Q_INVOKABLE int RSave();
    Q_INVOKABLE int RDelete();
    Q_INVOKABLE void Form_Activate();

    int EditMode() const { return m_editMode; }
    QString ToolbarMask() const { return m_toolbarMask; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    void dlstPortMaster_Click();
    void setMask(const QString& mask);
    void setHint(const QString& hint);
    void clearBoxes();
    void leaveEditMode();

    hg::DataControl adcPort;
    hg::XPCaption* VXP_PortMaster = nullptr;
    hg::DataList* dlstPortMaster = nullptr;
    QLineEdit* txtPortName = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtCountry = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    qint32 m_editMode = 0;
    QString m_toolbarMask;
    // Key of the port picked in the list and shown; Delete acts on nothing else.
    QVariant m_pickedId;
    bool m_centred = false;
    bool m_unloaded = false;
};
