#pragma once

#include <QWidget>

namespace hg {

// The caption band drawn across the top of a data-entry window: a bold title on a shaded bar.
class XPCaption : public QWidget {
    Q_OBJECT
public:
    explicit XPCaption(const QString& caption = QString(), QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

}  // namespace hg
