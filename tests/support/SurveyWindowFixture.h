#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>

#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "UserTyping.h"

namespace hg::test {

// A survey window of kind `Window` in a fake main window on a fresh database holding the
// worked-example ship and a port, with the message double answering.
template <class Window>
class SurveyWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.openShared();
        portId = db.addPort(QStringLiteral("Rotterdam"), QStringLiteral("Rotterdam"), QStringLiteral("Netherlands"));
        shipId = db.addWorkedExampleShip(QStringLiteral("MV Example"), portId);
    }

    Window* open()
    {
        form = frame.template open<Window>();
        sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        if (sub) sub->resize(1280, 860);
        QApplication::processEvents();
        return form;
    }

    template <class W = QLineEdit>
    W* child(const char* name) const
    {
        W* w = form->template findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }

    // Types into a box as a user does: focus in, select all, type.
    void type(QWidget* w, const QString& text) { typeInto(w, text); }
    // Leaves the focused control with Tab.
    static void tab() { tabAway(); }

    // A value typed in a box and left with Tab: the text the box shows then, or else the one
    // message it raises.
    struct TypedCase {
        QString typed;
        QString shown;
        QString message;
    };
    // A refused value raises one exclamation and keeps the focus in the box.
    void expectTypedCases(QLineEdit* edit, std::initializer_list<TypedCase> cases)
    {
        for (const TypedCase& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            msgs.clear();
            type(edit, c.typed);
            tab();
            EXPECT_EQ(edit->text(), c.shown);
            if (c.message.isEmpty()) {
                EXPECT_EQ(msgs.count(), 0);
                continue;
            }
            ASSERT_EQ(msgs.count(), 1);
            EXPECT_EQ(msgs.last().prompt, c.message);
            EXPECT_EQ(msgs.last().style, vbExclamation);
            EXPECT_EQ(QApplication::focusWidget(), edit);
        }
    }

    // The six readings and the density of the worked example, typed in the draft boxes.
    void typeWorkedExample() { typeWorkedExampleInto(form); }

    TestDatabase db;
    ScriptedMessages msgs;
    FakeMdiFrame frame;
    Window* form = nullptr;
    QMdiSubWindow* sub = nullptr;
    int shipId = 0;
    int portId = 0;
};

// The user's locale switched for one test.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

}  // namespace hg::test
