#include <QApplication>
#include <QLabel>

// Placeholder until the start-up procedure exists.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("HullGaugeVex"));
    label.resize(320, 120);
    label.show();
    return app.exec();
}
