#include "shell/startup.h"
#include "support/programwalk.h"
#include "ui/fieldbehaviour.h"
#include "ui/reader/screenreader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <memory>

// Every window of the program, built offscreen as the program builds it, and every
// secondary window that its buttons open (the seams answer at once, so nothing blocks):
// each interactive control must be announced by the window's words, never unnamed nor by
// a word of the program's own, and told apart from every other control of its window by
// what a screen reader says as the focus reaches it; each drop-down's choice must be there
// for the reader to read, and a change of it must be told. Every stop of the Tab key must
// say what it is, and every caption in a named group must be heard with its field, not read
// on its own as the focus enters the group.
class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowSpeaksItsOwnWords();
    void everyTabStopSaysWhatItIs();
    void everyCaptionIsHeardWithItsField();
    void cleanupTestCase();

private:
    struct Walked;
    std::unique_ptr<Walked> m_walked;
};

namespace {

class Walk : public ProgramWalk {
public:
    using ProgramWalk::ProgramWalk;

    QStringList faults;
    QStringList silentStops;
    QStringList lonelyCaptions;

private:
    void look(QWidget *window, const QString &name) override {
        for (QWidget *control : controlsWithoutAccessibleName(window)) {
            note(QStringLiteral("%1: %2 (%3) is announced as \"%4\"")
                     .arg(name, control->objectName(),
                          QString::fromLatin1(control->metaObject()->className()), spokenName(control)));
        }
        for (const QString &fault : controlsNotToldApart(window))
            note(name + QStringLiteral(": ") + fault);
        for (QComboBox *box : window->findChildren<QComboBox *>())
            checkChoice(box, name);
        for (QWidget *stop : silentTabStops(window)) {
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(stop);
            note(silentStops,
                 QStringLiteral("%1: %2 (%3, role %4) is a Tab stop announced as \"%5\"")
                     .arg(name, stop->objectName(), QString::fromLatin1(stop->metaObject()->className()))
                     .arg(spoken ? int(spoken->role()) : -1)
                     .arg(spokenName(stop)));
        }
        for (QLabel *caption : captionsReadAlone(window)) {
            note(lonelyCaptions, QStringLiteral("%1: \"%2\" (%3) in \"%4\" is tied to no field")
                                     .arg(name, caption->text(), caption->objectName(),
                                          caption->parentWidget()->accessibleName()));
        }
    }

    // The choice read as a reader reads it, then changed as the arrow keys change it and
    // read again: a reader says the new choice from the same place.
    void checkChoice(QComboBox *box, const QString &window) {
        const QString where = window + QStringLiteral(": ") + box->objectName();
        if (spokenChoice(box) != box->currentText()) {
            note(QStringLiteral("%1 is announced without its choice \"%2\" (read: \"%3\")")
                     .arg(where, box->currentText(), spokenChoice(box)));
            return;
        }
        if (box->count() < 2 || !box->isEnabled())
            return;
        const int before = box->currentIndex();
        const int other = before == 0 ? 1 : 0;
        box->setCurrentIndex(other);
        if (spokenChoice(box) != box->itemText(other))
            note(QStringLiteral("%1: after a change the choice is read as \"%2\", not \"%3\"")
                     .arg(where, spokenChoice(box), box->itemText(other)));
        box->setCurrentIndex(before);
    }

    void note(const QString &fault) { note(faults, fault); }
    static void note(QStringList &list, const QString &fault) {
        if (!list.contains(fault))
            list << fault;
    }
};

} // namespace

// One walk of every window, which the checks below judge each in its own way.
struct TestAccessibleNames::Walked {
    TestContext t;
    Walk walk{t};
};

void TestAccessibleNames::initTestCase() {
    ScreenReader::install();
    m_walked = std::make_unique<Walked>();
    m_walked->walk.walkProgram();
}

void TestAccessibleNames::cleanupTestCase() {
    m_walked.reset();
}

void TestAccessibleNames::everyWindowSpeaksItsOwnWords() {
    const Walk &walk = m_walked->walk;
    QStringList missing;
    for (const QString &name : Startup::creationOrder()) {
        if (!walk.walked.contains(name))
            missing << name;
    }
    for (const QString &fault : std::as_const(walk.faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 controls in %2 windows walked")
                                                   .arg(walk.faults.size())
                                                   .arg(walk.walked.size())));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not walked: ") + missing.join(u' ')));
}

void TestAccessibleNames::everyTabStopSaysWhatItIs() {
    const Walk &walk = m_walked->walk;
    for (const QString &fault : walk.silentStops)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(walk.silentStops.isEmpty(), qPrintable(QStringLiteral("%1 silent Tab stops in %2 windows walked")
                                                        .arg(walk.silentStops.size())
                                                        .arg(walk.walked.size())));
}

void TestAccessibleNames::everyCaptionIsHeardWithItsField() {
    const Walk &walk = m_walked->walk;
    for (const QString &fault : walk.lonelyCaptions)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(walk.lonelyCaptions.isEmpty(),
             qPrintable(QStringLiteral("%1 captions read on their own in %2 windows walked")
                            .arg(walk.lonelyCaptions.size())
                            .arg(walk.walked.size())));
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
