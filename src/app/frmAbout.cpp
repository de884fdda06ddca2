/*
 * Builds the About box and carries on from it into the program. The constructor paints the round
 * picture, fills a framed panel with the labels and the button, and makes that panel the dialog's
 * only content. Continue first closes the dialog, then reads the tips setting to choose between
 * the tip window and the main window. The same path runs whether the box was shown at the start or
 * from the Help menu.
 */
#include "frmAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "MakerInfo.h"
#include "Settings.h"
#include "frmMDI.h"
#include "frmTipOfDay.h"

namespace hg {

namespace {

// A hull at its waterline with draft marks at the bow.
QPixmap AboutPicture()
{
    QPixmap pm(120, 120);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QRectF(4, 4, 112, 112));
    // Everything up to setClipping(false) is cut to the disc, so the water can be a plain
    // rectangle from edge to edge and still end on the circle.
    p.setClipPath(disc);
    p.fillPath(disc, QColor(225, 236, 247));
    p.setPen(Qt::NoPen);
    QPainterPath hull;
    hull.moveTo(18, 52);
    hull.lineTo(102, 52);
    hull.lineTo(92, 82);
    hull.lineTo(28, 82);
    hull.closeSubpath();
    p.setBrush(QColor(38, 70, 110));
    p.drawPath(hull);
    p.setBrush(QColor(200, 60, 50));
    p.drawRect(QRectF(40, 38, 38, 14));
    // The water is partly transparent and painted after the hull. It starts at y = 70 while the
    // hull reaches down to 82, so the lowest 12 units of the hull show through as the submerged
    // part.
    p.setBrush(QColor(66, 120, 180, 200));
    p.drawRect(QRectF(4, 70, 112, 30));
    p.setPen(QPen(Qt::white, 1.6));
    // Each mark sits 6 units lower and 1.2 further left than the one before, following the slant
    // of the bow. The first runs from x = 86 to 92 at y = 58, the last from 82.4 to 88.4 at y =
    // 76. They come after the water so that the lower ones stay white.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(86 - i * 1.2, 58 + i * 6), QPointF(92 - i * 1.2, 58 + i * 6));
    // The ring is 2 units wide and centred on the edge of the disc, so with the clip still on its
    // outer half would be lost.
    p.setClipping(false);
    p.setPen(QPen(QColor(38, 70, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 4, 112, 112));
    return pm;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About HullGaugeVex"));
    setModal(true);

    VXPAbout = new QFrame(this);
    VXPAbout->setObjectName(QStringLiteral("VXPAbout"));
    VXPAbout->setFrameShape(QFrame::StyledPanel);
    VXPAbout->setAutoFillBackground(true);
    // The panel takes the background of text fields instead of the grey of dialogs. The palette
    // change shows because autoFillBackground is on.
    QPalette pal = VXPAbout->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    VXPAbout->setPalette(pal);

    picAbout = new QLabel(VXPAbout);
    picAbout->setObjectName(QStringLiteral("picAbout"));
    picAbout->setPixmap(AboutPicture());
    picAbout->setAlignment(Qt::AlignTop);

    lblTitle = new QLabel(QStringLiteral("HullGaugeVex"), VXPAbout);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 2.0);
    big.setBold(true);
    lblTitle->setFont(big);

    lblTitle2 = new QLabel(QStringLiteral("Marine Draft Surveys"), VXPAbout);
    lblTitle2->setObjectName(QStringLiteral("lblTitle2"));
    QFont second = lblTitle2->font();
    second.setPointSizeF(second.pointSizeF() * 1.2);
    lblTitle2->setFont(second);

    lblDescription = new QLabel(QStringLiteral(
        "Keeps ships, hydrostatic data tables, ports and deductible items, and computes loading "
        "and discharging draft surveys from the draft readings, the water density and the weights "
        "on board, with their printed reports."), VXPAbout);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);

    auto* line = new QFrame(VXPAbout);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    lblFooter = new QLabel(QStringLiteral("Copyright \u00A9 %1. All rights reserved.").arg(maker::name()), VXPAbout);
    lblFooter->setObjectName(QStringLiteral("lblFooter"));

    cmdContinue = new QPushButton(QStringLiteral("&Continue"), VXPAbout);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    // Makes the Enter key press Continue.
    cmdContinue->setDefault(true);
    connect(cmdContinue, &QPushButton::clicked, this, &frmAbout::cmdContinue_Click);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblTitle2);
    text->addSpacing(12);
    text->addWidget(lblDescription);
    text->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(picAbout);
    top->addSpacing(16);
    top->addLayout(text, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblFooter, 1);
    bottom->addWidget(cmdContinue);
    auto* inner = new QVBoxLayout(VXPAbout);
    inner->setContentsMargins(20, 20, 20, 16);
    inner->addLayout(top, 1);
    inner->addWidget(line);
    inner->addLayout(bottom);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // The caption-bar frame covers the whole window.
    outer->addWidget(VXPAbout);
    resize(500, 280);
}

void frmAbout::cmdContinue_Click()
{
    // The dialog is closed before the next window is shown, so its modality does not block that
    // window. Execution continues here after accept().
    accept();
    // With no stored value the default "1" shows the tips. Text that is not a number converts to 0
    // and so leads straight to the main window.
    const bool showTips = GetSetting(AppName(), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                                     QStringLiteral("1")).trimmed().toInt() == 1;
    if (showTips) {
        frmTipOfDay::ShowInMainWindow();
    } else {
        // Does nothing visible when the box came from the Help menu, because Show leaves a main
        // window that is already visible alone.
        frmMDI::Show();
    }
}

}  // namespace hg
