/*
 * Gives tests a working main frame around a real QMdiArea, so that child windows open, activate,
 * take commands and close through Qt's own events. Activation reaches a child through the area's
 * signal, and commands reach it by name through its meta-object. The constructor and destructor
 * swap the global main frame and reset the global count of open windows, so instances must be
 * destroyed in reverse order of creation.
 */
#include "FakeMdiFrame.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QTest>

#include "LeaveValidation.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {

FakeMdiFrame::FakeMdiFrame() : m_area(new QMdiArea), m_previous(mainFrame())
{
    m_area->resize(1100, 800);
    QObject::connect(m_area, &QMdiArea::subWindowActivated, m_area, [](QMdiSubWindow* sub) {
        // Qt also sends this signal with a null pointer when no sub-window is active any more.
        if (sub && sub->widget()) activate(sub->widget());
    });
    setMainFrame(this);
    gintOpenChildren = 0;
}

FakeMdiFrame::~FakeMdiFrame()
{
    setMainFrame(m_previous);
    delete m_area;
    // Reset after the area has deleted its remaining children, so nothing they do to the count
    // while going away carries over.
    gintOpenChildren = 0;
}

void FakeMdiFrame::SetMDIToolbar(const QString& mask) { masks.push_back(mask); }

int FakeMdiFrame::ChildCount() const { return static_cast<int>(m_area->subWindowList().size()); }

QMdiSubWindow* FakeMdiFrame::open(QWidget* child)
{
    // Counted before the child is shown, so code that runs on showing already finds itself
    // included.
    ++gintOpenChildren;
    m_bandVisible = true;
    // The main window is up and active before a child opens in it; focus moves only inside the
    // active window, and under a real display activation takes a moment.
    m_area->show();
    m_area->activateWindow();
    (void)QTest::qWaitForWindowActive(m_area);
    QMdiSubWindow* sub = m_area->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
    m_area->setActiveSubWindow(sub);
    QApplication::processEvents();
    return sub;
}

void FakeMdiFrame::activate(QWidget* child)
{
    const QMetaObject* mo = child->metaObject();
    // The lookup needs the full signature with parentheses, while invokeMethod takes the bare
    // name.
    if (mo->indexOfMethod("Form_Activate()") >= 0) QMetaObject::invokeMethod(child, "Form_Activate");
}

bool FakeMdiFrame::command(const char* member)
{
    QMdiSubWindow* sub = m_area->activeSubWindow();
    if (!sub || !sub->widget()) return false;
    QWidget* child = sub->widget();
    // As the main window: Save and Print check the focused field's value first.
    const QByteArray signature = QByteArray(member) + "()";
    // A refused value still returns true: the command was handled, though the member was not
    // called.
    if (LeaveValidation::commandChecksFocused(signature.constData()) && !LeaveValidation::acceptFocused(child)) return true;
    const int index = child->metaObject()->indexOfMethod(signature);
    if (index < 0) return false;
    child->metaObject()->method(index).invoke(child, Qt::DirectConnection);
    QApplication::processEvents();
    return true;
}

void FakeMdiFrame::closeActive()
{
    QMdiSubWindow* sub = m_area->activeSubWindow();
    if (sub) sub->close();
    QApplication::processEvents();
}

bool FakeMdiFrame::enabled(int position) const
{
    const QString m = lastMask();
    // Positions start at 1, so position 1 reads character 0; one past the end of the mask, or any
    // before a first mask, counts as disabled.
    return position <= m.size() && m.at(position - 1) == QLatin1Char('1');
}

QStringList FakeMdiFrame::texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

bool FakeMdiFrame::click(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    // The click goes to viewport coordinates, so a line scrolled out of view would be missed
    // without this.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    QApplication::processEvents();
    return true;
}

}  // namespace hg::test
