// The commands for looking at and measuring the program, run as a developer
// runs them.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/program.h"
#include "common/registry.h"

namespace {

QString tool(const char* name)
{
    // The commands are built next door, in the build's tools folder.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools")).filePath(QLatin1String(name));
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("did not finish");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

class TestTools : public QObject {
    Q_OBJECT

private slots:
    void screenshotsPictureEveryWindow()
    {
        rekenbord::registerWindows();
        const QStringList names = rekenbord::Registry::instance().names();
        QVERIFY(names.contains(QStringLiteral("MDIForm2")));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Without a platform chosen by the caller the command makes its own
        // 1024 x 768 offscreen screen.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const Run r = run(tool("rekenbord_screenshots"), {folder.path()}, env);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(pictures.size(), names.size());
        for (const QString& name : names) {
            const QImage picture(folder.filePath(name + QStringLiteral(".png")));
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // The main window fills the screen: the screen was made.
            if (name == QStringLiteral("MDIForm2"))
                QCOMPARE(picture.size(), QSize(1024, 768));
        }
    }

    void screenshotsGoOnPastAWindowThatStopsItsProgram()
    {
        // An unknown window stops its program, as a window asking for an
        // unknown picture does.
        QTemporaryDir folder;
        const Run r = run(tool("rekenbord_screenshots"),
                          {folder.path(), QStringLiteral("frmnietbestaand"), QStringLiteral("MDIForm2")},
                          QProcessEnvironment::systemEnvironment());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("FAILED frmnietbestaand")), qPrintable(r.err));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("frmnietbestaand.png"))));
        QVERIFY(!QImage(folder.filePath(QStringLiteral("MDIForm2.png"))).isNull());
    }

    void startbenchReportsItsRatios()
    {
        const Run r = run(tool("rekenbord_startbench"), {QStringLiteral("3")}, QProcessEnvironment::systemEnvironment());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        static const QRegularExpression times(QStringLiteral("empty [0-9.]+ ms, menu and label [0-9.]+ ms, rekenbord [0-9.]+ ms"));
        static const QRegularExpression ratios(QStringLiteral("ratio to empty [0-9.]+, to menu and label [0-9.]+"));
        QVERIFY2(times.match(r.out).hasMatch() && ratios.match(r.out).hasMatch(), qPrintable(r.out));
    }
};

QTEST_MAIN(TestTools)
#include "test_tools.moc"
