#include "FakeMdiFrame.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QTest>

#include "mdlGlobalDeclarations.h"

namespace hg::test {

FakeMdiFrame::FakeMdiFrame() : m_area(new QMdiArea), m_previous(mainFrame())
{
    m_area->resize(1100, 800);
    QObject::connect(m_area, &QMdiArea::subWindowActivated, m_area, [](QMdiSubWindow* sub) {
        if (sub && sub->widget()) activate(sub->widget());
    });
    setMainFrame(this);
}

FakeMdiFrame::~FakeMdiFrame()
{
    setMainFrame(m_previous);
    delete m_area;
}

void FakeMdiFrame::SetMDIToolbar(const QString& mask) { m_masks.push_back(mask); }

int FakeMdiFrame::ChildCount() const { return static_cast<int>(m_area->subWindowList().size()); }

QMdiSubWindow* FakeMdiFrame::open(QWidget* child)
{
    ++gintOpenChildren;
    m_bandVisible = true;
    QMdiSubWindow* sub = m_area->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    m_area->show();
    m_area->activateWindow();
    // Focus moves only inside the active window; under a real display activation takes a moment.
    (void)QTest::qWaitForWindowActive(m_area);
    child->show();
    m_area->setActiveSubWindow(sub);
    QApplication::processEvents();
    return sub;
}

void FakeMdiFrame::activate(QWidget* child)
{
    const QMetaObject* mo = child->metaObject();
    if (mo->indexOfMethod("Form_Activate()") >= 0) QMetaObject::invokeMethod(child, "Form_Activate");
}

}  // namespace hg::test
