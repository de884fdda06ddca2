#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace hg {

// The About window: the modal start screen, and later the Help menu's About box. Its Continue
// opens the tip of the day or the main window, by the "Show Tips at Startup" setting.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    void cmdContinue_Click();

    QFrame* VXPAbout = nullptr;
    QLabel* picAbout = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblTitle2 = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblFooter = nullptr;
    QPushButton* cmdContinue = nullptr;
};

}  // namespace hg
