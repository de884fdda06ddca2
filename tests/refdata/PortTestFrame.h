#pragma once

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QStringList>
#include <QTest>
#include <map>
#include <ostream>

#include "MdiFrame.h"
#include "QtPrinters.h"
#include "mdlGlobalDeclarations.h"


namespace hg::test {

// A small main window for the port and deduction window tests: an MDI area that activates its
// children by calling their Form_Activate, sends commands by member name as the main window
// does, and records the masks and panel texts it receives. Installs itself for its lifetime.
class PortTestFrame : public MdiFrame {
public:
    PortTestFrame()
    {
        m_area.resize(900, 600);
        QObject::connect(&m_area, &QMdiArea::subWindowActivated, [](QMdiSubWindow* sub) {
            if (sub && sub->widget() && sub->widget()->metaObject()->indexOfMethod("Form_Activate()") >= 0)
                QMetaObject::invokeMethod(sub->widget(), "Form_Activate");
        });
        m_area.show();
        m_area.activateWindow();
        (void)QTest::qWaitForWindowActive(&m_area);
        setMainFrame(this);
        gintOpenChildren = 0;
    }
    ~PortTestFrame() override
    {
        m_area.closeAllSubWindows();
        setMainFrame(nullptr);
        gintOpenChildren = 0;
    }

    void SetMDIToolbar(const QString& mask) override { masks << mask; }
    void setStatusPanelText(int panel, const QString& text) override { m_panels[panel] = text; }
    QString statusPanelText(int panel) const override
    {
        const auto it = m_panels.find(panel);
        return it == m_panels.end() ? QString() : it->second;
    }
    void setToolbarBandVisible(bool visible) override { m_band = visible; }
    bool isToolbarBandVisible() const override { return m_band; }
    int ChildCount() const override { return static_cast<int>(m_area.subWindowList().size()); }
    QMdiArea* mdiArea() const override { return const_cast<QMdiArea*>(&m_area); }
    int toolbarHeight() const override { return 30; }

    // Opens a data-entry window as its opener does.
    template <typename Window>
    Window* open()
    {
        ++gintOpenChildren;
        if (!m_band) m_band = true;
        auto* w = new Window;
        QMdiSubWindow* sub = m_area.addSubWindow(w);
        sub->show();
        m_area.setActiveSubWindow(sub);
        QApplication::processEvents();
        return w;
    }

    // A File or toolbar command: sent only when the active child offers the member.
    bool command(const char* member)
    {
        QMdiSubWindow* sub = m_area.activeSubWindow();
        if (!sub || !sub->widget()) return false;
        QWidget* child = sub->widget();
        if (child->metaObject()->indexOfMethod(QByteArray(member) + "()") < 0) return false;
        int result = 0;
        QMetaObject::invokeMethod(child, member, Q_RETURN_ARG(int, result));
        QApplication::processEvents();
        return true;
    }

    // File > Close on the active child.
    void closeActive()
    {
        m_area.closeActiveSubWindow();
        QApplication::processEvents();
    }

    // Toolbar state of the last mask: position 1 New, 2 Save, 4 Print, 5 Preview, 7 Delete, 9 Close.
    bool enabled(int position) const
    {
        if (masks.isEmpty()) return false;
        const QString& m = masks.last();
        return position <= m.size() && m.at(position - 1) == QLatin1Char('1');
    }

    // The lines of a list, top to bottom.
    static QStringList texts(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    // Clicks the line showing `text`; false when there is none.
    static bool click(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        QApplication::processEvents();
        return true;
    }

    QStringList masks;

private:
    QMdiArea m_area;
    std::map<int, QString> m_panels;
    bool m_band = false;
};

}  // namespace hg::test
