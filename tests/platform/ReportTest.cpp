/*
 * Follows a report from its captions to painted pixels, placed labels and preview windows. The
 * tests share one small layout and change its captions or rectangles. Painting is judged by
 * counting dark pixels in an image where one pixel is one point, so label rectangles serve
 * directly as places to look. Flow tests read the placed rectangles instead, and output tests look
 * for preview dialogs among the application's top-level widgets. Each of these closes the dialogs
 * it opened, because the next search would otherwise count them too.
 */
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QPrinterInfo>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "QtReportOutput.h"
#include "Report.h"
#include "ReportError.h"
#include "ReportFlow.h"
#include "ScriptedMessages.h"

using namespace hg;

namespace {
// Two labels in the first of two sections, 200 x 100 points.
ReportLayout smallLayout()
{
    // The title covers 10 to 30 points from the top and the empty label 60 to 80, so ink in one
    // cannot be taken for ink in the other. Section2 has no height and leaves the total at 100.
    ReportLayout l;
    l.name = QStringLiteral("drptSmall");
    l.caption = QStringLiteral("Small report");
    l.width = 200;
    ReportSection header{QStringLiteral("Section4"), 100, {}};
    header.labels.push_back({QStringLiteral("lblTitle"), QStringLiteral("preset"), QStringLiteral("Arial"), 12, true,
                             Qt::AlignLeft, QRectF(10, 10, 180, 20)});
    header.labels.push_back({QStringLiteral("lblEmpty"), QString(), QStringLiteral("Arial"), 12, false, Qt::AlignLeft,
                             QRectF(10, 60, 180, 20)});
    l.sections.push_back(header);
    l.sections.push_back(ReportSection{QStringLiteral("Section2"), 0, {}});
    return l;
}

// Dark pixels of a 72 dpi image inside a rectangle given in points.
int inkIn(const QImage& image, const QRectF& points)
{
    int ink = 0;
    // The rectangle is rounded outward to whole pixels and clipped to the image, because reading a
    // pixel outside it is invalid. QRect's bottom and right are the last pixels inside, hence the
    // <= in both loops.
    const QRect r = points.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

QImage imageAt72Dpi(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // 72 dots an inch are 72 / 0.0254 = 2834.6 dots a metre, rounded to 2835. At that resolution a
    // font's point size is also its size in pixels.
    image.setDotsPerMeterX(qRound(72 / 0.0254));
    image.setDotsPerMeterY(qRound(72 / 0.0254));
    // A new QImage holds undefined pixels, so without the fill the ink counts would mean nothing.
    image.fill(Qt::white);
    return image;
}

QList<QPrintPreviewDialog*> previewWindows()
{
    QList<QPrintPreviewDialog*> found;
    // Hidden dialogs are passed over: one that deletes itself on closing can stay in this list
    // until its deferred deletion runs.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) found << d;
    return found;
}
}  // namespace

TEST(Report, CaptionsAreSetByLabelNameOnEachInstanceAlone)
{
    Report first(smallLayout());
    const Report second(smallLayout());
    first.setCaption(1, QStringLiteral("lblTitle"), QStringLiteral("filled"));
    EXPECT_EQ(first.caption(1, QStringLiteral("lblTitle")), QStringLiteral("filled"));
    EXPECT_EQ(second.caption(1, QStringLiteral("lblTitle")), QStringLiteral("preset"));
}

TEST(Report, UnknownLabelOrSectionIsAClearError)
{
    Report r(smallLayout());
    try {
        r.setCaption(1, QStringLiteral("lblMissing"), QStringLiteral("x"));
        // Reached only if setCaption did not throw; FAIL also leaves the test at once.
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_STREQ(e.what(), "Report drptSmall has no label lblMissing in section Section4.");
    }
    // Labels are found only in their own section.
    EXPECT_THROW(r.setCaption(2, QStringLiteral("lblTitle"), QStringLiteral("x")), ReportError);
    // Sections count from 1, so with two sections both 3 and 0 lie just outside the range.
    EXPECT_THROW(r.caption(3, QStringLiteral("lblTitle")), ReportError);
    EXPECT_THROW(r.caption(0, QStringLiteral("lblTitle")), ReportError);
}

TEST(Report, RendersEachCaptionInItsLabelAtTrueSize)
{
    Report r(smallLayout());
    r.setCaption(1, QStringLiteral("lblTitle"), QStringLiteral("HHHHHHHH"));
    QImage image = imageAt72Dpi(300, 100);
    {
        // The inner block ends the painter, so painting is complete before the pixels are counted.
        QPainter p(&image);
        r.render(p, QRectF(50, 0, 200, 100));  // centred in a wider area: the layout starts at 50
    }
    // The title stands at 10 in the layout, so it is looked for at 50 + 10 = 60. The strip checked
    // next, 0 to 55, takes in the outer margin and the first 5 points of the layout.
    EXPECT_GT(inkIn(image, QRectF(60, 10, 180, 20)), 50);
    EXPECT_EQ(inkIn(image, QRectF(0, 0, 55, 100)), 0);
    EXPECT_EQ(inkIn(image, QRectF(60, 35, 180, 65)), 0);  // the empty label paints nothing
}

TEST(Report, ShrinksToFitASmallerArea)
{
    Report r(smallLayout());
    // With the title emptied, any ink must come from the lower label, so its place shows the
    // scale.
    r.setCaption(1, QStringLiteral("lblTitle"), QString());
    r.setCaption(1, QStringLiteral("lblEmpty"), QStringLiteral("HHHHHHHH"));
    QImage image = imageAt72Dpi(100, 50);
    {
        QPainter p(&image);
        r.render(p, QRectF(0, 0, 100, 50));  // half size
    }
    // At half size the label at 10,60 of 180 x 20 lands at 5,30 with 90 x 10.
    EXPECT_GT(inkIn(image, QRectF(5, 30, 90, 10)), 10);
    EXPECT_EQ(inkIn(image, QRectF(0, 0, 100, 25)), 0);
}

// A text of several lines grows its label downward and moves down what stands wholly below it,
// in its section and the sections after; what stands beside it keeps its place. When the page is
// short the texts are set smaller, and only past the legible floor the page itself.
TEST(ReportFlow, AGrowingTextMovesDownWhatStandsBelowIt)
{
    ReportLayout l = smallLayout();
    // This is a reference into l, so a caption set through it in the loop reaches each new
    // ReportFlow. Adding another section to l afterwards could leave it dangling.
    ReportSection& header = l.sections.front();
    header.labels[0].wordWrap = true;
    // The title now ends at 10 + 80 = 90, which leaves room for the label beside it from 100 and
    // makes the longer captions wrap.
    header.labels[0].rect.setWidth(80);
    header.labels.push_back({QStringLiteral("lblBeside"), QStringLiteral("12.5 m"), QStringLiteral("Arial"), 12, false,
                             Qt::AlignLeft, QRectF(100, 10, 90, 20)});
    l.sections.back().labels.push_back({QStringLiteral("lblFoot"), QStringLiteral("Foot"), QStringLiteral("Arial"), 12, false,
                                        Qt::AlignLeft, QRectF(10, 0, 180, 20)});
    l.sections.back().height = 20;
    // Finds a placed label by name and returns a copy. An unknown name throws, which fails the
    // test instead of comparing some other label.
    const auto placed = [](const ReportFlow& f, const char* name) {
        for (const ReportFlow::Placed& p : f.labels())
            if (p.label->name == QLatin1String(name)) return p;
        throw std::runtime_error(name);
    };
    // A scale of 1 is compared as it stands; 0 only marks the case whose scale is worked out from
    // the page height.
    struct Case { const char* title; double pageHeight; bool grows; bool smaller; double scale; };
    const Case cases[] = {
        {"preset", 1000, false, false, 1},
        {"Iron ore fines in bulk, Carajas origin", 1000, true, false, 1},
        {"Iron ore fines in bulk, Carajas origin", 135, true, true, 1},
        {"Iron ore fines in bulk, Carajas origin, loaded at berth 12 north", 100, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        header.labels[0].caption = QString::fromLatin1(c.title);
        // Ungrown, the sections take 100 + 20 = 120 points. A page of 135 leaves 15 for growth,
        // enough once the text is smaller, while a page of 100 is too short even without growth
        // and must itself be scaled.
        const ReportFlow f(l, QSizeF(200, c.pageHeight));
        const ReportFlow::Placed title = placed(f, "lblTitle");
        const double growth = title.rect.height() - 20;
        EXPECT_EQ(growth > 0, c.grows);
        EXPECT_EQ(title.fit.fontSize() < 12, c.smaller);
        EXPECT_GE(title.fit.fontSize(), ReportLabelFit::kMinimumFontSize);
        EXPECT_EQ(QString(title.fit.text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), header.labels[0].caption);
        EXPECT_EQ(placed(f, "lblBeside").rect, QRectF(100, 10, 90, 20));
        // If the title grew by 15 points, the empty label would move from 60 to 75, the foot from
        // 100 to 115, and the whole height from 120 to 135. These positions are taken before the
        // page scale is applied.
        EXPECT_DOUBLE_EQ(placed(f, "lblEmpty").rect.top(), 60 + growth);
        EXPECT_DOUBLE_EQ(placed(f, "lblFoot").rect.top(), 100 + growth);
        EXPECT_DOUBLE_EQ(f.height(), 120 + growth);
        // A flow 125 points high on the page of 100 would be scaled by 100 / 125 = 0.8.
        if (c.scale == 1)
            EXPECT_DOUBLE_EQ(f.scale(), 1);
        else
            EXPECT_DOUBLE_EQ(f.scale(), c.pageHeight / f.height());
    }
}

TEST(QtReportOutput, EachPreviewIsAModelessWindowOfItsOwn)
{
    QtReportOutput output;
    Report r(smallLayout());
    output.preview(r);
    // The second call can be made while the first window is still open only because preview
    // returns without waiting for it to close.
    output.preview(r);
    const auto windows = previewWindows();
    ASSERT_EQ(windows.size(), 2);
    for (QPrintPreviewDialog* d : windows) {
        EXPECT_FALSE(d->isModal());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Small report"));
        EXPECT_TRUE(d->testAttribute(Qt::WA_DeleteOnClose));
        // Closing hides the dialog at once, so the next test does not find it even if its deletion
        // is still to come.
        d->close();
    }
}

// The preview lies over the main window it was asked from, with the page at the size it prints
// (where the window is wide enough) and never wider than the window: every figure, also one
// printed at the smallest size, reads as on paper with no sideways scrolling.
TEST(QtReportOutput, APreviewCoversItsWindowWithThePageAtPrintedSizeAndItsFullWidthInView)
{
    QtReportOutput output;
    const struct {
        QSize window;
        bool printedSize;
    } cases[] = {{{1366, 768}, true}, {{640, 600}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.width());
        QWidget main;
        main.setGeometry(QRect(QPoint(0, 0), c.window));
        main.show();
        // The main window has to be active before the preview is asked for, as the preview is
        // expected to take its geometry. The events are processed so that showing and activating
        // have taken effect.
        QApplication::setActiveWindow(&main);
        QApplication::processEvents();
        output.preview(Report(smallLayout()));
        QApplication::processEvents();
        const auto windows = previewWindows();
        ASSERT_EQ(windows.size(), 1);
        QPrintPreviewDialog* d = windows.front();
        EXPECT_EQ(d->geometry(), main.geometry());
        auto* page = d->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(page, nullptr);
        // A zoom factor of 1.0 shows the page at its printed size; the window of 640 is too narrow
        // for that, so the page must be reduced to fit.
        if (c.printedSize) EXPECT_DOUBLE_EQ(page->zoomFactor(), 1.0);
        else EXPECT_LT(page->zoomFactor(), 1.0);
        // QPrintPreviewWidget gives no public access to its scrolling view, so the view is looked
        // up among its children.
        auto* view = page->findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        d->close();
        QApplication::processEvents();
    }
}

TEST(QtReportOutput, PrintWithoutAPrinterFailsInPlainWords)
{
    // The test is skipped only if a printer is listed and a default is set. With printers but no
    // default it still runs and expects the same error.
    if (!QPrinterInfo::availablePrinterNames().isEmpty() && !QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    hg::test::ScriptedMessages messages;
    try {
        // The failure must arrive as a ReportError. A message box shown by print itself would be
        // counted by messages and fail the last check.
        QtReportOutput().print(Report(smallLayout()));
        ADD_FAILURE() << "printed without a printer";
    } catch (const ReportError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(QStringLiteral("No printer is installed"))) << e.what();
    }
    EXPECT_EQ(messages.count(), 0);  // the caller tells the user
}
