#pragma once

#include <QListWidget>
#include <QVariant>

namespace hg {

class Recordset;

// A data-bound list: shows one column (the list field) of a recordset, one line per row in the
// recordset's order, and gives the bound column's value of the picked line.
class DataList : public QListWidget {
    Q_OBJECT
public:
    explicit DataList(QWidget* parent = nullptr);

    // Reads every visible row of `source`; the position of the recordset is kept.
    void setRowSource(Recordset& source, const QString& listField, const QString& boundColumn);
    // Reads the row source again (after the data control was refreshed or changed).
    void refill();

    // Bound value of the picked line; invalid when none is picked.
    QVariant boundValue() const;
    QString boundText() const;
    void setBoundValue(const QVariant& v);

private:
    void fitLongestEntry();

    Recordset* m_source = nullptr;
    QString m_listField;
    QString m_boundColumn;
};

}  // namespace hg
