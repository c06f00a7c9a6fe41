#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// For a test's main, before the application is made: on the offscreen platform, its one
// screen is 1024x768, or the size CASALVO_TEST_SCREEN names ("1011x708"), at 96 dpi. The
// platform's own is far larger, where every window fits.
class TestScreen {
public:
    TestScreen() : m_config(QDir::tempPath() + QStringLiteral("/casalvo-screen-XXXXXX.json")) {
        if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !m_config.open())
            return;
        const QString asked = qEnvironmentVariable("CASALVO_TEST_SCREEN", QStringLiteral("1024x768"));
        const QStringList size = asked.split(u'x');
        const QJsonObject screen{{"name", asked},
                                 {"x", 0},
                                 {"y", 0},
                                 {"width", size.value(0).toInt()},
                                 {"height", size.value(1).toInt()},
                                 {"logicalDpi", 96},
                                 {"logicalBaseDpi", 96},
                                 {"dpr", 1}};
        m_config.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
        m_config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(m_config.fileName()));
    }

private:
    QTemporaryFile m_config; // read by the platform as the application starts
};
