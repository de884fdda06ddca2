#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

namespace hg {

class GridArray;

// Shows a GridArray read-only, one line per array row, with column captions and alignments.
class GridArrayModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridArrayModel(QObject* parent = nullptr);

    void setArray(GridArray* array);  // not owned
    GridArray* array() const { return m_array; }
    void setCaptions(const QStringList& captions);
    void setAlignment(int col, Qt::Alignment alignment);
    // Reads the array again after it changed.
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    GridArray* m_array = nullptr;
    QStringList m_captions;
    QVector<Qt::Alignment> m_alignments;
};

}  // namespace hg
