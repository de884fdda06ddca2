#pragma once

#include <QString>

namespace hg {

// While a window opens, every list and draft it reads may fail for the same reason (a database
// locked by another program). While one of these is collecting, failure notices are not shown
// one by one: the first is kept, and finish() shows it once with its plain cause below.
class OpeningFailures {
public:
    OpeningFailures();
    ~OpeningFailures();  // finishes when finish() was not called
    OpeningFailures(const OpeningFailures&) = delete;
    OpeningFailures& operator=(const OpeningFailures&) = delete;

    // Shows the kept notice, if any; later failures are shown as they come.
    void finish();

    // Keeps a notice while one is collecting; false when none is, and the caller shows it.
    static bool keep(const QString& text, int style, const QString& title, const QString& cause);

private:
    bool m_collecting = true;
    bool m_kept = false;
    QString m_text;
    int m_style = 0;
    QString m_title;
    OpeningFailures* m_outer = nullptr;
};

// A failure notice with its plain cause (when there is one) on a line of its own below; kept
// instead while a window opens.
void ShowFailureNotice(const QString& text, int style, const QString& title, const QString& cause);

}  // namespace hg
