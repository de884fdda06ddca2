#pragma once

#include "DataListWindow.h"

class QLineEdit;
class QStatusBar;

namespace hg {
class DataList;
class XPCaption;
}

// The ports: every port in a list ordered by name, the picked one in three boxes, added, changed
// and deleted through the recordset of the window's own data control.
class frmPortMaster : public DataListWindow {
    Q_OBJECT
public:
    explicit frmPortMaster(QWidget* parent = nullptr);
    ~frmPortMaster() override;

    int RNew() override;
    int RSave() override;
    int RDelete() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showRow(hg::Recordset& rs) override;
    void writeRow(hg::Recordset& rs) override;
    void clearBoxes() override;
    QStringList boxTexts() const override;
    bool readyToSave() override;

private:
    void buildControls();
    void Form_Load();
    void dlstPortMaster_Click();

    hg::DataControl adcPort;
    hg::XPCaption* VXP_PortMaster = nullptr;
    hg::DataList* dlstPortMaster = nullptr;
    QLineEdit* txtPortName = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtCountry = nullptr;
    QStatusBar* StatusBar1 = nullptr;
};
