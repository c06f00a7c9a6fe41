// The child of the crash harness: carries out the ops of a sequence from a given index
// until it is killed, writing the index of each op that reported success to stdout.
//   crashchild FOLDER SEED FIRST_INDEX PASSWORD_VERSION
#include "crashops.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[]) {
    if (argc != 5)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const quint64 seed = QByteArray(argv[2]).toULongLong();
    int index = QByteArray(argv[3]).toInt();
    int passwordVersion = QByteArray(argv[4]).toInt();

    QList<qint64> counts;
    for (const ArchiveLayout &l : archiveLayouts()) {
        const auto n =
            Archive::count(Crash::pathOf(folder, QString::fromLatin1(l.fileName)), recordSize(l.fields));
        if (!n)
            return 3;
        counts << *n;
    }
    const auto say = [](const QByteArray &line) {
        // Unbuffered: whatever was said before the kill reaches the parent.
        const QByteArray out = line + '\n';
        return ::write(1, out.constData(), size_t(out.size())) == out.size();
    };
    say("ready");
    for (;; ++index) {
        const Crash::Op op = Crash::opAt(seed, index, counts);
        if (!Crash::apply(folder, op, passwordVersion)) {
            say("failed " + QByteArray::number(index));
            return 4;
        }
        if (op.kind == Crash::Kind::Append)
            ++counts[op.layout];
        if (op.kind == Crash::Kind::Password)
            passwordVersion = op.version;
        say(QByteArray::number(index));
    }
}
