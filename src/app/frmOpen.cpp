/*
 * Runs the modal Open dialog, which turns a chosen or typed display name into a call of the
 * matching window's open function. The table kWindows feeds both halves: fillList shows the rows
 * of one category as icons, and cmdOpen_Click looks a name up in the same rows. Choosing in the
 * tree refills the list, and choosing in the list only writes the name box, so the name box alone
 * decides what opens. Accepting and rejecting both end in done(), which clears status panel 1.
 */
#include "frmOpen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DataEntryWindows.h"
#include "MdiFrame.h"
#include "MdiIcons.h"

namespace hg {

namespace {

const QString kShipData = QStringLiteral("Ship Data");
const QString kDraftSurvey = QStringLiteral("Draft Survey");
const QString kRoot = QStringLiteral("HullGauge");
// The tree keeps each node's key under this role, apart from its visible text.
constexpr int kKeyRole = Qt::UserRole;

// ImageList2 by 1-based position; 3 and 5 are not shown by the list.
QIcon ImageList2(int position)
{
    // Position 4 reads keys[3], "PortMaster". A null entry or a position outside 1 to 7 gives an
    // empty icon, which is how a row with icon 0 gets none.
    static const char* const keys[] = {"ShipParticulars", "HDT", nullptr, "PortMaster", nullptr, "Loading", "Discharging"};
    if (position < 1 || position > 7 || !keys[position - 1]) return QIcon();
    return MdiIcon(QLatin1String(keys[position - 1]));
}

// The windows the launcher opens, by display name, in list order. An empty category is typed only.
struct Launchable {
    const char* category;
    const char* name;
    int icon;
    QWidget* (*open)();
};
// The name is both the icon's caption and the text to type, so changing it changes what opens the
// window.
const Launchable kWindows[] = {
    {"Ship Data", "Ship Particulars", 1, OpenShipParticulars},
    {"Ship Data", "Hydrostatic Data", 2, OpenHDT},
    {"Ship Data", "Port", 4, OpenPortMaster},
    {"Draft Survey", "Loading Survey", 6, OpenHullGauge},
    {"Draft Survey", "Discharging Survey", 7, OpenHGDispatch},
    {"", "Deductions", 0, OpenDeductionMaster},
};

}  // namespace

frmOpen::frmOpen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpen"));
    setWindowTitle(QStringLiteral("Open"));
    setWindowIcon(MdiIcon(QStringLiteral("Open")));
    setModal(true);

    VornXPForm1 = new QLabel(QStringLiteral("Open"), this);
    VornXPForm1->setObjectName(QStringLiteral("VornXPForm1"));
    QFont heading = VornXPForm1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    VornXPForm1->setFont(heading);

    tvOpen = new QTreeWidget(this);
    tvOpen->setObjectName(QStringLiteral("tvOpen"));
    tvOpen->setHeaderHidden(true);
    tvOpen->setColumnCount(1);
    tvOpen->setRootIsDecorated(true);
    tvOpen->setMinimumWidth(150);

    lvOpen = new QListWidget(this);
    lvOpen->setObjectName(QStringLiteral("lvOpen"));
    lvOpen->setViewMode(QListView::IconMode);
    lvOpen->setIconSize(QSize(32, 32));
    lvOpen->setGridSize(QSize(110, 72));
    lvOpen->setMovement(QListView::Static);
    lvOpen->setResizeMode(QListView::Adjust);
    lvOpen->setWordWrap(true);
    lvOpen->setSelectionMode(QAbstractItemView::SingleSelection);
    // A scroll area gets its mouse events on the viewport, so a filter on the list itself would
    // miss the double clicks.
    lvOpen->viewport()->installEventFilter(this);

    Label1 = new QLabel(QStringLiteral("File Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtFormToOpen = new QLineEdit(this);
    txtFormToOpen->setObjectName(QStringLiteral("txtFormToOpen"));
    Label1->setBuddy(txtFormToOpen);

    cmdOpen = new QPushButton(QStringLiteral("&Open"), this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Neither button is the default: Enter in the name box opens nothing.
    for (QPushButton* b : {cmdOpen, cmdCancel}) b->setAutoDefault(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(tvOpen, 2);
    lists->addWidget(lvOpen, 5);
    auto* name = new QHBoxLayout;
    name->addWidget(Label1);
    name->addWidget(txtFormToOpen, 1);
    name->addSpacing(12);
    name->addWidget(cmdOpen);
    name->addWidget(cmdCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(VornXPForm1);
    outer->addLayout(lists, 1);
    outer->addLayout(name);
    resize(540, 320);

    // Runs before the signals are connected, so selecting the first node does not call
    // tvOpen_NodeClick; Form_Load fills the list and disables the button itself.
    Form_Load();

    connect(tvOpen, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvOpen_NodeClick(node); });
    // A category reached by the arrow keys is chosen like a clicked one.
    connect(tvOpen, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node) tvOpen_NodeClick(node);
    });
    connect(lvOpen, &QListWidget::itemClicked, this, &frmOpen::lvOpen_ItemClick);
    // Covers selection by keyboard as well. Clearing the list can also change the selection, hence
    // the test for an empty one.
    connect(lvOpen, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = lvOpen->selectedItems();
        if (!picked.isEmpty()) lvOpen_ItemClick(picked.first());
    });
    connect(txtFormToOpen, &QLineEdit::textChanged, this, &frmOpen::txtFormToOpen_Change);
    connect(cmdOpen, &QPushButton::clicked, this, &frmOpen::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOpen::cmdCancel_Click);
}

void frmOpen::Form_Load()
{
    InitTreeView();
    FillShipDataList();
    cmdOpen->setEnabled(false);
}

void frmOpen::InitTreeView()
{
    // The root shows the same text as its second child; the key tells the two apart when a node is
    // clicked.
    auto* root = new QTreeWidgetItem(tvOpen, QStringList{kDraftSurvey});
    root->setData(0, kKeyRole, kRoot);
    for (const QString& key : {kShipData, kDraftSurvey}) {
        auto* node = new QTreeWidgetItem(root, QStringList{key});
        node->setData(0, kKeyRole, key);
    }
    root->setExpanded(true);
    // The first child is Ship Data, which matches the list that FillShipDataList fills next.
    tvOpen->setCurrentItem(root->child(0));
}

void frmOpen::FillShipDataList() { fillList(kShipData); }

// Rebuilds the list from the rows whose category equals the key, in table order. The callers pass
// only the two category keys, so a row with an empty category is not listed.
void frmOpen::fillList(const QString& category)
{
    lvOpen->clear();
    for (const Launchable& w : kWindows) {
        if (category != QLatin1String(w.category)) continue;
        auto* item = new QListWidgetItem(ImageList2(w.icon), QLatin1String(w.name), lvOpen);
        item->setData(kKeyRole, QLatin1String(w.name));
    }
}

// Clears the name first, which also disables Open through txtFormToOpen_Change, so no name from
// the previous category stays behind. A mouse click on a new node can arrive by both tree signals;
// the second fill gives the same list.
void frmOpen::tvOpen_NodeClick(QTreeWidgetItem* node)
{
    txtFormToOpen->clear();
    const QString key = node->data(0, kKeyRole).toString();
    // The root keeps the list as it is.
    if (key == kShipData || key == kDraftSurvey) fillList(key);
}

// Setting the text fires textChanged, and that enables Open.
void frmOpen::lvOpen_ItemClick(QListWidgetItem* item)
{
    if (item) txtFormToOpen->setText(item->text());
}

void frmOpen::lvOpen_DblClick() { cmdOpen_Click(); }

// A name of blanks only keeps the button disabled.
void frmOpen::txtFormToOpen_Change() { cmdOpen->setEnabled(!txtFormToOpen->text().trimmed().isEmpty()); }

void frmOpen::cmdOpen_Click()
{
    // A double click comes here without passing the button, so an empty name must be stopped
    // again.
    if (txtFormToOpen->text().isEmpty()) return;
    const QString name = txtFormToOpen->text();
    // The dialog closes before the lookup. Form_Unload has therefore cleared the status panel
    // before the new window opens, and a name that matches no row just closes the dialog.
    accept();

    // Exactly the display name: same case, no extra blanks.
    for (const Launchable& w : kWindows) {
        if (name == QLatin1String(w.name)) {
            w.open();
            return;
        }
    }
}

void frmOpen::cmdCancel_Click() { reject(); }

void frmOpen::done(int result)
{
    // The cleanup comes before the base call, which hides the dialog and sends its finished
    // signals.
    Form_Unload();
    QDialog::done(result);
}

void frmOpen::Form_Unload()
{
    if (MdiFrame* frame = mainFrame()) frame->setStatusPanelText(1, QString());
}

bool frmOpen::eventFilter(QObject* watched, QEvent* event)
{
    // A double click anywhere in the list, on an item or not.
    if (watched == lvOpen->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lvOpen_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace hg
