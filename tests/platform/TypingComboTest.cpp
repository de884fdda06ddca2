/*
 * Checks when the combo box reports a pick: typing an item's text and leaving the field is none,
 * choosing with the arrow key is one.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "TypingCombo.h"

namespace hg {
namespace {

TEST(TypingCombo, OnlyAPickFromTheListIsAPick)
{
    QWidget form;
    auto* combo = new TypingCombo(&form);
    auto* next = new QLineEdit(&form);
    combo->addItems({QStringLiteral("Alpha"), QStringLiteral("Bravo")});
    combo->setCurrentIndex(-1);
    form.show();
    form.activateWindow();
    QSignalSpy picks(combo, &TypingCombo::picked);

    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(combo, QStringLiteral("bravo"));
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(picks.count(), 0);
    // The text stays as typed and is not replaced by the matching item "Bravo".
    EXPECT_EQ(combo->currentText(), QStringLiteral("bravo"));

    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(picks.count(), 1);
    // The signal carries the index of the new item.
    EXPECT_EQ(picks.at(0).at(0).toInt(), combo->currentIndex());
}

}  // namespace
}  // namespace hg
