#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QWidget;

namespace hg {

// Enter (either key) in any control of `form` moves on as a Tab keystroke would; controls in the
// exclusion set keep their own Enter. Owned by the form.
class EnterAsTab : public QObject {
    Q_OBJECT
public:
    static EnterAsTab* install(QWidget* form);
    void exclude(QWidget* control) { m_excluded.insert(control); }
    // The form's own step before the Tab: given the control, true when it took the Enter itself.
    void setOnward(std::function<bool(QWidget*)> onward) { m_onward = std::move(onward); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterAsTab(QWidget* form);
    QPointer<QWidget> m_form;
    QSet<QWidget*> m_excluded;
    std::function<bool(QWidget*)> m_onward;
};

}  // namespace hg
