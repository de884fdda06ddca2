#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "DataCombo.h"
#include "FakeMdiFrame.h"
#include "ScriptedMessages.h"
#include "TestDatabase.h"
#include "frmShipParticulars.h"
#include "mdlGlobalDeclarations.h"

namespace hg::test {

// A fresh database, a fake main window and scripted message boxes around one ship window.
class ShipWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gintOpenChildren = 0;
        db.openShared();
    }

    frmShipParticulars* open()
    {
        window = new frmShipParticulars;
        sub = frame.open(window);
        return window;
    }

    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QComboBox* shipName() const { return window->findChild<QComboBox*>(QStringLiteral("cmbShipName")); }
    DataCombo* port() const { return window->findChild<DataCombo*>(QStringLiteral("dcbPortOfRegistry")); }

    // Types into a field as a user does, replacing what it holds.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus(Qt::MouseFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(field)) combo->lineEdit()->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(field, text);
    }
    static QString focusName()
    {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("<no focus>");
    }
    // Leaves the field that has the focus with Tab.
    static void leave()
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void typeAndLeave(const char* name, const QString& text)
    {
        type(box(name), text);
        leave();
    }
    // Picks a ship in the name list as a user does, with the arrow key from the entry above.
    void pick(int index)
    {
        QComboBox* c = shipName();
        c->setFocus(Qt::MouseFocusReason);
        {
            const QSignalBlocker block(c);
            c->setCurrentIndex(index - 1);
        }
        QTest::keyClick(c, Qt::Key_Down);
    }

    QVariant shipValue(int shipId, const QString& column)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM Ship WHERE ShipID = ?").arg(column), {shipId});
    }
    int count(const QString& table) { return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

    // Fills every field of a new ship with valid values.
    void fillNewShip(const QString& name, const QString& portName)
    {
        type(shipName(), name);
        type(port(), portName);
        const std::pair<const char*, const char*> values[] = {
            {"txtCallSign", "NEW1"}, {"txtFlag", "Panama"}, {"txtOfficialNo", "4242"}, {"txtIMONo", "9300001"},
            {"txtSummerDraft", "10.25"}, {"txtSummerDeadweight", "30000"}, {"txtGrossTonnage", "18000"},
            {"txtNetTonnage", "9000"}, {"txtLBP", "140"}, {"txtLOA", "148.5"}, {"txtBreadth", "22.6"},
            {"txtFwdX", "-1.5"}, {"txtMidX", "0.25"}, {"txtAftX", "2.75"}, {"txtLightShip", "6100"}};
        for (const auto& [field, value] : values) typeAndLeave(field, QString::fromLatin1(value));
    }

    TestDatabase db;
    FakeMdiFrame frame;
    ScriptedMessages msgs;
    frmShipParticulars* window = nullptr;
    QPointer<QMdiSubWindow> sub;
};

}  // namespace hg::test
