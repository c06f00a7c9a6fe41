// The audio back end, kept out of the program's own start: Qt Multimedia and the codecs
// it pulls in are loaded only when the first sound is played.
#include "ui/seams.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

namespace {

class MultimediaPlayer final : public SoundService {
public:
    void play(const QString &path) override {
        // A missing file stays silent; one the back end cannot play fails inside the player,
        // which reports it only through signals nobody needs to hear.
        if (!QFileInfo(path).isFile())
            return;
        // Without an audio device there is nothing to hear, and the FFmpeg back end would
        // write into an output that does not exist and bring the program down with it.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        if (!m_player) {
            m_output = std::make_unique<QAudioOutput>();
            m_player = std::make_unique<QMediaPlayer>();
            m_player->setAudioOutput(m_output.get());
        }
        m_player->stop();
        m_player->setSource(QUrl::fromLocalFile(path));
        m_player->play();
    }
    void stop() override {
        if (m_player)
            m_player->stop();
    }

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundService *casalvoMakeSoundService() {
    // Qt's GStreamer back end crashes while making a player on a machine without GStreamer's
    // base plugins; the FFmpeg one only fails to play. It must be chosen before the first player.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return new MultimediaPlayer;
}
