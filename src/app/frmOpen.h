#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace hg {

// The Open launcher: opens a data-entry window by its display name, picked from the category's
// icons or typed. The deduction-items window ("Deductions") is reached only by typing its name.
class frmOpen : public QDialog {
    Q_OBJECT
public:
    explicit frmOpen(QWidget* parent = nullptr);

    // Every way of closing the dialog passes here.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void InitTreeView();
    void FillShipDataList();
    void fillList(const QString& category);
    void tvOpen_NodeClick(QTreeWidgetItem* node);
    void lvOpen_ItemClick(QListWidgetItem* item);
    void lvOpen_DblClick();
    void txtFormToOpen_Change();
    void cmdOpen_Click();
    void cmdCancel_Click();

    QLabel* VornXPForm1 = nullptr;
    QTreeWidget* tvOpen = nullptr;
    QListWidget* lvOpen = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFormToOpen = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace hg
