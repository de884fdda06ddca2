#pragma once

#include <QPageLayout>
#include <QString>

#include "ReportLayout.h"

class QPainter;
class QPagedPaintDevice;
class QRectF;

namespace hg {

// One instance of a report: its layout with the captions set so far. Every instance starts from
// the layout's presets, so nothing of an earlier report carries over. Copies are snapshots.
class Report {
public:
    explicit Report(ReportLayout layout);
    virtual ~Report() = default;
    Report(const Report&) = default;
    Report& operator=(const Report&) = default;

    const ReportLayout& layout() const { return m_layout; }

    // The label `labelName` of section `section` (numbered from 1, top to bottom). A section or
    // label the layout does not have throws ReportError.
    void setCaption(int section, const QString& labelName, const QString& caption);
    QString caption(int section, const QString& labelName) const;

    // Paints the report at its true size from the top of `area` (device coordinates), centred
    // across it, each label where ReportFlow places it in that room; shrunk to fit only when the
    // area is too small for the report with its texts at the legible floor.
    void render(QPainter& painter, const QRectF& area) const;
    // One page on a printer or PDF writer, inside its margins. Throws ReportError when the
    // device cannot be painted on.
    void renderPage(QPagedPaintDevice& device) const;

    // The page to print on: Letter when that is the printer's paper, the layout's paper otherwise.
    QPageLayout pageLayout(const QPageSize& printerPaper = QPageSize()) const;

    // Through the report output: a preview window of its own, modeless, or the default printer.
    void Show() const;
    void PrintReport() const;

private:
    const ReportLabel& label(int section, const QString& labelName) const;

    ReportLayout m_layout;
};

}  // namespace hg
