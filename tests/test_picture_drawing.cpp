#include "GameFixture.h"

#include "CardGrid.h"
#include "SourceFiles.h"
#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TImage.h"
#include "WindowRegistry.h"
#include "pictures/JpegDecoder.h"

#include <QImage>
#include <QWidget>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <system_error>
#include <thread>

namespace {

// The picture the game carries, decoded.
RgbImage DecodedPicture(int card)
{
    const std::vector<std::uint8_t> bytes = ReadFile(":/pictures/card" + std::to_string(card) + ".jpg");
    return DecodeJpeg(bytes.data(), bytes.size());
}

QImage Grab(TControl* control)
{
    return control->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

TImage* Picture(int card)
{
    return PictureOf(Card(card));
}

QColor QColorOf(const Rgb& colour)
{
    return {colour.red, colour.green, colour.blue};
}

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// Whether `done` comes true within five seconds.
bool WaitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Opens every card once, so that each registry reference designates a shown card.
void OpenAllCards()
{
    for (int card = 1; card <= 4; ++card)
        ClickOn(WeightButton(card));
}

}  // namespace

using PictureDrawingTest = GameTest;

// The box shows whole source pixels, rows and columns dropped or repeated,
// in the screen's own pixels (twice as many each way on a doubled screen).
TEST_F(PictureDrawingTest, TheBoxShowsTheBitmapScaledByWholePixels)
{
    OpenAllCards();
    const qreal ratio = Picture(1)->Handle()->devicePixelRatioF();
    for (int card = 1; card <= 5; ++card) {
        SCOPED_TRACE(card);
        const RgbImage source = DecodedPicture(card);
        const QImage shown = Grab(Picture(card));
        ASSERT_EQ(shown.size(), QSize(qRound(353 * ratio), qRound(241 * ratio)));
        int mismatches = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const int sy = y * source.height / shown.height();
            for (int x = 0; x < shown.width(); ++x) {
                const std::uint8_t* expected = source.Pixel(x * source.width / shown.width(), sy);
                mismatches += shown.pixelColor(x, y) != QColor(expected[0], expected[1], expected[2]);
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// Each cell of each card, sampled in the window away from its digits, stands
// on the weight colour exactly when the number has the card's bit.
TEST_F(PictureDrawingTest, EveryCardWindowShowsItsColoursWhereTheGridRulePutsThem)
{
    OpenAllCards();
    for (int card = 1; card <= 5; ++card) {
        const QImage shown = Grab(Card(card));
        const qreal ratio = shown.devicePixelRatio();
        const QPoint box = Picture(card)->Handle()->pos();
        const double cellWidth = 353.0 / kGridColumns;
        const double cellHeight = 241.0 / kGridRows;
        for (int column = 0; column < kGridColumns; ++column) {
            for (int row = 0; row < kGridRows; ++row) {
                const int number = GridNumber(column, row);
                const QPoint sample = box + QPoint(int(column * cellWidth + 7), int(row * cellHeight + 9));
                const CardData& data = CardOf(card);
                const QColor expected =
                    QColorOf(OnWeightColour(number, data.weight) ? data.weightColour : data.otherColour);
                const QColor seen = shown.pixelColor(sample * ratio);
                EXPECT_TRUE(Near(seen, expected))
                    << "card " << card << ", number " << number << ": " << seen.name().toStdString();
            }
        }
    }
}

TEST_F(PictureDrawingTest, APictureIsDecodedOnceHoweverOftenItIsPainted)
{
    ClickOn(FRMJ1->vermelho);  // card 2's picture, first drawn now
    const int decoded = TJPEGImage::Decodes();
    for (int i = 0; i < 5; ++i) {
        FRMJ1->Image1->Handle()->repaint();
        FRMJ2->Image1->Handle()->repaint();
    }
    ClickOn(FRMJ1->Button2);  // another card 2 shares the same bitmap
    Settle();
    EXPECT_EQ(TJPEGImage::Decodes(), decoded);
}

TEST_F(PictureDrawingTest, TheLaterPicturesAreDecodedBeforeTheirCardsAreShown)
{
    Settle();  // card 1 has been drawn, and the program was idle since
    const int decoded = TJPEGImage::Decodes();
    ClickOn(FRMJ1->vermelho);
    Picture(2)->Handle()->repaint();
    ClickOn(FRMJ2->Button1);
    Picture(3)->Handle()->repaint();
    ClickOn(FRMJ3->Button1);
    Picture(4)->Handle()->repaint();
    ClickOn(FRMJ4->Button1);
    Picture(5)->Handle()->repaint();
    ASSERT_TRUE(FRMJ5->Visible());
    EXPECT_EQ(TJPEGImage::Decodes(), decoded);
}

// Every picture, card 1's too, is decoded on one thread made as card 1 is
// shown, before it is painted: no picture is decoded on the program's thread,
// and once card 1 is on the screen the thread finishes the others by itself.
class OnePictureThreadTest : public GameTest {
protected:
    void BeforeCardOneShown() override
    {
        before = TJPEGImage::Decodes();
        Application->Pictures().SetThreadLauncher([this](std::function<void()> work) {
            ++launches;
            decodedAtLaunch = TJPEGImage::Decodes();
            return PicturePreparation::StartThread([this, work = std::move(work)] {
                work();
                ended = true;
            });
        });
    }
    int before = 0;
    int launches = 0;
    int decodedAtLaunch = -1;
    std::atomic<bool> ended = false;
};

TEST_F(OnePictureThreadTest, DecodesEveryPictureCardOneFirst)
{
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(decodedAtLaunch, before) << "a picture was decoded before the thread was made";
    EXPECT_TRUE(WaitFor([this] { return ended.load(); })) << "the other cards' pictures were kept waiting";
    OpenAllCards();
    for (int card = 1; card <= 5; ++card)
        Picture(card)->Handle()->repaint();
    EXPECT_EQ(TJPEGImage::Decodes(), before + 5);
    EXPECT_EQ(launches, 1);
}

// A game in which no thread can be made (too many processes, too little
// address space for a thread's stack).
class NoThreadTest : public GameTest {
protected:
    void BeforeCardOneShown() override
    {
        Application->Pictures().SetThreadLauncher([this](std::function<void()>) -> std::future<void> {
            ++tries;
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        });
    }
    int tries = 0;
};

// Each picture is then decoded when it is first drawn, as it would be
// without decoding ahead, and the game goes on.
TEST_F(NoThreadTest, EachPictureIsDecodedWhenFirstDrawn)
{
    Settle();  // card 1 has been drawn, and the others' preparation tried
    EXPECT_GT(tries, 0);
    int decoded = TJPEGImage::Decodes();
    for (int card = 2; card <= 5; ++card) {
        SCOPED_TRACE(card);
        ClickOn(WeightButton(card - 1));
        ASSERT_TRUE(Card(card)->Visible());
        const RgbImage source = DecodedPicture(card);
        const QImage shown = Grab(Picture(card));
        const std::uint8_t* corner = source.Pixel(0, 0);
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(corner[0], corner[1], corner[2]));
        EXPECT_EQ(TJPEGImage::Decodes(), ++decoded) << "decoded as it was drawn";
    }
    EXPECT_TRUE(dialogs.empty());
}

// The pictures' own threads: a small stack, so that a game under a memory
// limit keeps room for the rest, and each one waited for before the picture
// whose data it reads goes.
TEST(PictureThreads, HaveASmallStackAndEndBeforeTheirPictureGoes)
{
    std::atomic<bool> ended = false;
    std::size_t stack = 0;
    PicturePreparation preparation([&](std::function<void()> work) {
        return PicturePreparation::StartThread([&, work = std::move(work)] {
            pthread_attr_t attributes;
            pthread_getattr_np(pthread_self(), &attributes);
            pthread_attr_getstacksize(&attributes, &stack);
            pthread_attr_destroy(&attributes);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // still at work when let go
            work();
            ended = true;
        });
    });
    {
        TJPEGImage picture;
        picture.LoadFromBytes(ReadFile(":/pictures/card2.jpg"));
        preparation.Prepare({{&picture, 700, 500}});
    }
    EXPECT_TRUE(ended);
    EXPECT_LE(stack, 256u * 1024);
}

// Two pictures prepared on one thread, the second held back, and whether
// that thread has finished.
class HeldPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        first.LoadFromBytes(ReadFile(":/pictures/card1.jpg"));
        second.LoadFromBytes(ReadFile(":/pictures/card2.jpg"));
        preparation.Prepare({{&first}}, {{&second, 70, 50}});
    }

    // Long enough for the thread to decode both many times over.
    static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

    std::atomic<bool> ended = false;
    PicturePreparation preparation{[this](std::function<void()> work) {
        return PicturePreparation::StartThread([this, work = std::move(work)] {
            work();
            ended = true;
        });
    }};
    TJPEGImage first;
    TJPEGImage second;
};

TEST_F(HeldPictureTest, WaitsUntilReleased)
{
    ASSERT_NE(first.Bitmap(), nullptr);
    Pause();
    EXPECT_FALSE(ended) << "the held picture was decoded before it was let go";
    preparation.ReleaseLater();
    EXPECT_TRUE(WaitFor([this] { return ended.load(); }));
    const int decoded = TJPEGImage::Decodes();
    ASSERT_NE(second.Stretched(70, 50), nullptr);
    EXPECT_EQ(TJPEGImage::Decodes(), decoded) << "decoded again when drawn";
}

// A drawing that needs the held picture does not wait for a release, nor
// does a picture that goes before one.
TEST_F(HeldPictureTest, IsLetGoWhenDrawn)
{
    Pause();
    EXPECT_NE(second.Stretched(70, 50), nullptr);
    EXPECT_TRUE(WaitFor([this] { return ended.load(); }));
}

TEST_F(HeldPictureTest, IsLetGoWhenAPictureGoes)
{
    first = TJPEGImage();
    EXPECT_TRUE(ended);
}

TEST_F(PictureDrawingTest, ADamagedPictureDecodedAheadIsReportedOnceWhenFirstDrawn)
{
    // Card 3 as made at start, which stays hidden: drawn here by grabbing it.
    FRMJ3->Image1->Picture().LoadFromBytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F'});
    Application->Pictures().PrepareUndrawn();
    Settle();
    EXPECT_TRUE(dialogs.empty()) << "reported before it was drawn";

    for (int i = 0; i < 3; ++i) {
        Grab(FRMJ3->Image1);
        Settle();
    }
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].text.startsWith("JPEG error #")) << dialogs[0].text.toStdString();
}

TEST_F(PictureDrawingTest, ADamagedPictureIsReportedOnceAndTheBoxStaysEmpty)
{
    FRMJ1->Image1->Picture().LoadFromBytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F'});
    for (int i = 0; i < 3; ++i) {
        FRMJ1->Image1->Handle()->repaint();
        Settle();
    }
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].stopIcon);
    EXPECT_TRUE(dialogs[0].text.startsWith("JPEG error #")) << dialogs[0].text.toStdString();
    EXPECT_TRUE(dialogs[0].text.endsWith(".")) << dialogs[0].text.toStdString();

    const QImage empty = Grab(FRMJ1->Image1);
    EXPECT_EQ(empty.pixelColor(empty.width() / 2, empty.height() / 2),
              FRMJ1->ClientHandle()->palette().color(QPalette::Window));
    EXPECT_EQ(dialogs.size(), 1u);

    ClickOn(FRMJ1->vermelho);  // the game goes on
    EXPECT_TRUE(FRMJ2->Visible());
}
