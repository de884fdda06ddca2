#pragma once

#include <QRandomGenerator>
#include <QStringList>
#include <QWidget>

#include "Recordset.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace hg {

// One random tip from TipOfDay. A child of the main window that takes no part in the
// open-children protocol: it is not counted, sends no mask and offers no commands.
class frmTipOfDay : public QWidget {
    Q_OBJECT
public:
    explicit frmTipOfDay(QWidget* parent = nullptr);

    // Shows the tip window in the main window, loading the main window first; an open tip window
    // only comes to the front.
    static frmTipOfDay* ShowInMainWindow();

    bool LoadTips();
    void DisplayCurrentTip();
    int TipIndex() const { return m_tipIndex; }
    const QStringList& TipList() const { return m_tipList; }

private:
    void Form_Load();
    void DoNextTip();
    void chkLoadTipsAtStartup_Click();
    void cmdNextTip_Click();
    void cmdOK_Click();

    QLabel* VXP_TipOfDay = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdOK = nullptr;

    Recordset rsTip;
    QStringList m_tipList;
    int m_tipIndex = 0;
    QRandomGenerator m_random;
};

}  // namespace hg
