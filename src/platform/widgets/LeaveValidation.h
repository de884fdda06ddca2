#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace hg {

// The validate event of a field: runs when the focus leaves the field for another control of the
// same window (Tab, Shift+Tab, a click, Enter-as-Tab). Setting `cancel` puts the focus back in the
// field. Leaving by switching windows or opening a menu does not validate.
class LeaveValidation : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(bool& cancel)>;

    // The filter is owned by the field.
    static LeaveValidation* attach(QWidget* field, Handler handler);

    // True while any field's handler runs (its message boxes move the focus too).
    static bool running();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveValidation(QWidget* field, Handler handler);
    QPointer<QWidget> m_field;
    Handler m_handler;
};

}  // namespace hg
