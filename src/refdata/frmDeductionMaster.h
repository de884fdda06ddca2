#pragma once

#include "DataListWindow.h"

class QLineEdit;
class QStatusBar;

namespace hg {
class DataList;
class XPCaption;
}

// The deductible items: every item in a list, the picked one in a box, added, changed and deleted
// through the recordset of the window's own data control.
class frmDeductionMaster : public DataListWindow {
    Q_OBJECT
public:
    explicit frmDeductionMaster(QWidget* parent = nullptr);
    ~frmDeductionMaster() override;

    int RNew() override;
    int RSave() override;
    int RDelete() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showRow(hg::Recordset& rs) override;
    void writeRow(hg::Recordset& rs) override;
    void clearBoxes() override;
    QStringList boxTexts() const override;
    bool readyToSave() override;

private:
    void buildControls();
    void Form_Load();
    void dlstItemMaster_Click();

    hg::DataControl adcDeductionMaster;
    hg::XPCaption* VXP_DeductionMaster = nullptr;
    hg::DataList* dlstItemMaster = nullptr;
    QLineEdit* txtItemName = nullptr;
    QStatusBar* sb1 = nullptr;
};
