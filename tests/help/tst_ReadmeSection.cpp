#include "ReadmeSection.h"

#include <QTest>

// A section cut out of Markdown by its heading, and the README's section on using the program, as built
// into the program.
class TestReadmeSection : public QObject
{
    Q_OBJECT
private slots:
    void cutsTheSectionByItsHeading_data();
    void cutsTheSectionByItsHeading();
    void builtInReadmeHasTheUsingSection();
};

void TestReadmeSection::cutsTheSectionByItsHeading_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("section");

    const QString readme =
        "# Tool\n\nIntro.\n\n## Install\n\nRun it.\n\n## Using it\n\nStart with **Scan**.\n\n"
        "### Records\n\nKept.\n\n## Layout\n\nsrc/\n";
    QTest::newRow("the next heading of the same level ends it, subsections stay")
        << readme << "Using it" << true << "## Using it\n\nStart with **Scan**.\n\n### Records\n\nKept.";
    QTest::newRow("a higher heading ends it") << "## A\none\n# Other\ntwo\n"
                                              << "A" << true << "## A\none";
    QTest::newRow("the last section runs to the end") << readme << "Layout" << true << "## Layout\n\nsrc/";
    QTest::newRow("a subsection alone") << readme << "Records" << true << "### Records\n\nKept.";
    QTest::newRow("missing heading") << readme << "Usage" << false << QString();
    QTest::newRow("a heading that only starts with the title") << "## Using items\nno\n"
                                                               << "Using it" << false << QString();
    QTest::newRow("text that only mentions the title") << "Using it\nis easy\n"
                                                       << "Using it" << false << QString();
    QTest::newRow("no blank after the hashes: not a heading") << "##Using it\nno\n"
                                                              << "Using it" << false << QString();
    QTest::newRow("closing hashes, blanks and case aside") << "  ## using IT ##\nyes\n## Next\n"
                                                           << "Using it" << true << "  ## using IT ##\nyes";
    QTest::newRow("a comment in a code block is no heading")
        << "## Run\n```\n# start it\ntool --go\n## not a heading\n```\nDone.\n## Next\n"
        << "Run" << true << "## Run\n```\n# start it\ntool --go\n## not a heading\n```\nDone.";
    QTest::newRow("a heading only in a code block is not found") << "~~~\n## Run\n~~~\n"
                                                                 << "Run" << false << QString();
    QTest::newRow("a shorter fence does not close a longer one")
        << "## Run\n````\n```\n## inside\n````\n## Next\n"
        << "Run" << true << "## Run\n````\n```\n## inside\n````";
    QTest::newRow("Windows line ends") << "## A\r\none\r\n## B\r\n"
                                       << "A" << true << "## A\none";
}

void TestReadmeSection::cutsTheSectionByItsHeading()
{
    QFETCH(QString, markdown);
    QFETCH(QString, title);
    QFETCH(bool, found);
    QFETCH(QString, section);
    const std::optional<QString> cut = MarkdownSection(markdown, title);
    QCOMPARE(cut.has_value(), found);
    if (found)
        QCOMPARE(*cut, section);
}

void TestReadmeSection::builtInReadmeHasTheUsingSection()
{
    const QString readme = BuiltInReadme();
    QVERIFY(readme.startsWith("# Tessavar"));
    const std::optional<QString> section = UsingSection();
    QVERIFY2(section, "the README has no section \"Using it\": the help window would be empty");
    QVERIFY(section->startsWith("## Using it\n"));
    // Cut whole: what follows it in the README is the next section of its level, or nothing.
    const qsizetype at = readme.indexOf(*section);
    QVERIFY(at > 0);
    const QString after = readme.mid(at + section->size()).trimmed();
    QVERIFY2(after.isEmpty() || after.startsWith("## ") || after.startsWith("# "),
             qPrintable(after.left(80)));
}

QTEST_GUILESS_MAIN(TestReadmeSection)
#include "tst_ReadmeSection.moc"
