/*
 * Shows one random tip in a child window of the main window. Form_Load reads all tips into
 * m_tipList and seeds the generator; from then on DoNextTip picks a position and DisplayCurrentTip
 * puts that text in the label. The database is read only during construction, so Next Tip works
 * from the list in memory. The check box is tied to a saved setting, which is written each time
 * the box changes.
 */
#include "frmTipOfDay.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "ChildOpener.h"
#include "MdiFrame.h"
#include "MdiIcons.h"
#include "MsgBox.h"
#include "Settings.h"
#include "frmMDI.h"
#include "mdlGlobalDeclarations.h"

namespace hg {

frmTipOfDay::frmTipOfDay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTipOfDay"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setWindowIcon(MdiIcon(QStringLiteral("TipOfDay")));

    VXP_TipOfDay = new QLabel(QStringLiteral("Tip of the Day"), this);
    VXP_TipOfDay->setObjectName(QStringLiteral("VXP_TipOfDay"));
    QFont heading = VXP_TipOfDay->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    VXP_TipOfDay->setFont(heading);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    Picture1->setPalette(pal);

    auto* bulb = new QLabel(Picture1);
    bulb->setPixmap(MdiIcon(QStringLiteral("TipOfDay")).pixmap(32, 32));
    bulb->setAlignment(Qt::AlignTop);
    Label1 = new QLabel(QStringLiteral("Did you know..."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setMinimumHeight(80);

    auto* tipText = new QVBoxLayout;
    tipText->addWidget(Label1);
    tipText->addSpacing(6);
    tipText->addWidget(lblTipText, 1);
    auto* picture = new QHBoxLayout(Picture1);
    picture->setContentsMargins(12, 12, 12, 12);
    picture->addWidget(bulb);
    picture->addSpacing(8);
    picture->addLayout(tipText, 1);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkLoadTipsAtStartup);
    buttons->addStretch(1);
    buttons->addWidget(cmdNextTip);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VXP_TipOfDay);
    layout->addWidget(Picture1, 1);
    layout->addLayout(buttons);

    // Changes made in code count as clicks too, as the check box's click event did.
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, &frmTipOfDay::chkLoadTipsAtStartup_Click);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTipOfDay::cmdNextTip_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTipOfDay::cmdOK_Click);

    resize(440, 250);
    // Comes last because it needs the label and the check box, and because the check box must
    // already be connected when Form_Load ticks it.
    Form_Load();
}

// Keeps to one tip window: one that is found by its object name is brought forward and returned,
// and only otherwise is a new one built. The main window is shown first, since its MDI area has to
// hold the child.
frmTipOfDay* frmTipOfDay::ShowInMainWindow()
{
    QMdiArea* area = frmMDI::Show()->mdiArea();
    if (auto* open = qobject_cast<frmTipOfDay*>(BringChildToFront(area, QStringLiteral("frmTipOfDay")))) return open;
    auto* tip = new frmTipOfDay;
    ShowChildWindow(area, tip);
    // Placed once it sits in its sub-window, which is what is moved.
    CenterForm(tip);
    return tip;
}

void frmTipOfDay::Form_Load()
{
    try {
        CenterForm(this);
        if (rsTip.isOpen()) rsTip.close();
        rsTip.open(QStringLiteral("SELECT Tip FROM TipOfDay"), gcnDatabase);
        // A new check box is unticked, so this is a change and writes "1" to the setting, whatever
        // was stored before.
        chkLoadTipsAtStartup->setChecked(true);
        // Must precede LoadTips, which already draws the first tip.
        m_random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        LoadTips();
    } catch (...) {
        MsgBox(QStringLiteral("An internal error has occured.Please contact us with the error code on the titlebar of this dialog box."),
               vbCritical + vbOKOnly, QStringLiteral("HullGaugeVex-10102"));
    }
}

// Appends every row and then shows a random one. An empty table leaves the label blank and still
// returns true. A null tip throws, which ends the loop in Form_Load's handler before any tip is
// shown.
bool frmTipOfDay::LoadTips()
{
    if (rsTip.recordCount() > 0) {
        for (rsTip.moveFirst(); !rsTip.eof(); rsTip.moveNext()) {
            const QVariant tip = rsTip.value(QStringLiteral("Tip"));
            if (tip.isNull()) throw std::invalid_argument("Invalid use of Null");
            m_tipList.append(tip.toString());
        }
        DoNextTip();
    }
    return true;
}

void frmTipOfDay::DisplayCurrentTip()
{
    // m_tipIndex counts from 1 and the list from 0. With a filled list the index must lie between
    // 1 and the list's size, which DoNextTip ensures; with an empty list the label is left alone.
    if (!m_tipList.isEmpty()) lblTipText->setText(m_tipList.at(m_tipIndex - 1));
}

void frmTipOfDay::DoNextTip()
{
    // Every tip equally likely; the same one may come twice in a row.
    m_tipIndex = static_cast<int>(m_random.generateDouble() * m_tipList.size() + 1);
    DisplayCurrentTip();
}

void frmTipOfDay::chkLoadTipsAtStartup_Click()
{
    SaveSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmTipOfDay::cmdNextTip_Click() { DoNextTip(); }

void frmTipOfDay::cmdOK_Click()
{
    // Inside the MDI area the parent is the sub-window that carries the frame, so that is what
    // must close; without such a parent the widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace hg
