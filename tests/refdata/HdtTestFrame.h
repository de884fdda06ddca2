#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <memory>

#include "MdiFrame.h"

namespace hg::test {

// A stand-in main window for the hydrostatic table tests: an MDI area that records the masks and
// status texts its child windows send.
class HdtTestFrame : public MdiFrame {
public:
    HdtTestFrame() : m_area(std::make_unique<QMdiArea>())
    {
        m_area->resize(1000, 720);
        setMainFrame(this);
    }
    ~HdtTestFrame() override
    {
        m_area.reset();
        setMainFrame(nullptr);
    }

    void SetMDIToolbar(const QString& mask) override { masks << mask; }
    void setStatusPanelText(int panel, const QString& text) override
    {
        if (panel == 1) panel1 = text;
    }
    QString statusPanelText(int panel) const override { return panel == 1 ? panel1 : QString(); }
    void setToolbarBandVisible(bool visible) override { band = visible; }
    bool isToolbarBandVisible() const override { return band; }
    int ChildCount() const override { return static_cast<int>(m_area->subWindowList().size()); }
    QMdiArea* mdiArea() const override { return m_area.get(); }
    int toolbarHeight() const override { return 0; }

    QStringList masks;
    QString panel1 = QStringLiteral("untouched");
    bool band = true;

private:
    std::unique_ptr<QMdiArea> m_area;
};

}  // namespace hg::test
