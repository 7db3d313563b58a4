/*
 * Builds plain Qt windows from design files. The fonts are registered first; then each design is
 * parsed into a flat list of controls, led by the window itself, and each control of a known kind
 * becomes a child widget. The first window alone gets the picture and is shown. Its first paint
 * decodes and stretches the JPEG, and each paint queues the end of the program.
 */
#include "FloorCards.h"

#include "BareJpeg.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The few things of a design a bare program needs: each object's kind,
// place, caption or text and font, read line by line.
struct Control {
    QString kind;
    QRect bounds;
    QString caption;
    // Kept as the design's negative number; FontOf negates it, so -11 gives a font of 11 pixels.
    int fontHeight = -11;
    bool bold = false;
};

QString Quoted(const QString& value)
{
    // Cuts off the enclosing quotes, then turns each doubled quote inside into one: 'It''s'
    // becomes It's.
    return value.mid(1, value.size() - 2).replace("''", "'");
}

std::vector<Control> ReadControls(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    std::vector<Control> controls(1);  // the window itself first
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // The first object line fills the entry made above, whose kind is still empty; each later
        // one adds an entry. Lines that close an object change nothing, so a property goes to the
        // object opened last.
        if (line.startsWith("object ") && !controls.back().kind.isEmpty())
            controls.emplace_back();
        Control& control = controls.back();
        // Without " = " the index is -1 and left() returns the whole line, which then matches none
        // of the property names.
        const qsizetype equals = line.indexOf(" = ");
        const QString name = line.left(equals);
        const QString value = line.mid(equals + 3);
        // The kind is the third word: "object A: TLabel" gives TLabel. Moving the rectangle keeps
        // its size and resizing keeps its corner, so the four bounds may come in any order.
        if (line.startsWith("object "))
            control.kind = line.section(' ', 2);
        else if (name == "Left")
            control.bounds.moveLeft(value.toInt());
        else if (name == "Top")
            control.bounds.moveTop(value.toInt());
        else if (name == "Width")
            control.bounds.setWidth(value.toInt());
        else if (name == "Height")
            control.bounds.setHeight(value.toInt());
        else if (name == "Caption" || name == "Text")
            control.caption = Quoted(value);
        else if (name == "Font.Height")
            control.fontHeight = value.toInt();
        else if (name == "Font.Style")
            control.bold = value.contains("fsBold");
    }
    return controls;
}

QFont FontOf(const Control& control)
{
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(-control.fontHeight);
    font.setBold(control.bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// Card 1's picture: its bytes read at start, decoded and stretched by whole
// pixels on the first paint; the program ends once it has been drawn.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, QByteArray bytes) : QWidget(parent), bytes_(std::move(bytes)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Later paints reuse the stretched image, which keeps the size the widget had at the first
        // one.
        if (!stretched_) {
            const BarePicture picture = DecodeBare({bytes_.begin(), bytes_.end()});
            QImage image(width(), height(), QImage::Format_RGB888);
            for (int y = 0; y < height(); ++y) {
                // Takes the nearest source row, multiplying before dividing: for 600 rows shown on
                // 300, y = 100 gives 100 * 600 / 300 = 200. As y stays below height(), the result
                // stays below the picture's height.
                const std::uint8_t* row =
                    picture.pixels.get() + std::size_t(y * picture.height / height()) * picture.width * 3;
                // QImage pads each row to a multiple of four bytes, so the row's start is asked
                // for rather than computed.
                std::uint8_t* out = image.scanLine(y);
                for (int x = 0; x < width(); ++x)
                    std::copy_n(row + std::size_t(x * picture.width / width()) * 3, 3, out + x * 3);
            }
            stretched_ = std::move(image);
        }
        QPainter(this).drawImage(0, 0, *stretched_);
        // Queued, so that the program quits from the event loop after this paint has returned.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    QByteArray bytes_;
    std::optional<QImage> stretched_;
};

std::unique_ptr<QWidget> Window(const QString& design, bool withPicture)
{
    const std::vector<Control> controls = ReadControls(design);
    auto window = std::make_unique<QWidget>();
    window->setGeometry(controls[0].bounds);
    window->setWindowTitle(controls[0].caption);
    window->setFont(FontOf(controls[0]));
    for (auto control = controls.begin() + 1; control != controls.end(); ++control) {
        QWidget* widget = nullptr;
        if (control->kind == "TLabel") {
            widget = new QLabel(control->caption, window.get());
        } else if (control->kind == "TButton") {
            widget = new QPushButton(control->caption, window.get());
        } else if (control->kind == "TEdit") {
            widget = new QLineEdit(control->caption, window.get());
        } else if (control->kind == "TImage" && withPicture) {
            QFile picture(FLOOR_PICTURE);
            if (!picture.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", FLOOR_PICTURE);
            widget = new PictureBox(window.get(), picture.readAll());
        } else {
            // Other kinds, and images in windows without the picture, have no widget to place
            // below.
            continue;
        }
        widget->setGeometry(control->bounds);
        widget->setFont(FontOf(*control));
    }
    return window;
}

}  // namespace

std::vector<std::unique_ptr<QWidget>> OpenCards()
{
    // Done before any widget exists, so that the fonts are there when FontOf asks for its family
    // by name.
    QDirIterator fonts(":/fonts", QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    std::vector<std::unique_ptr<QWidget>> windows;
    // The argument is evaluated before the window is added, so empty() is true for the first
    // design only.
    for (const char* design : {FLOOR_DESIGNS})
        windows.push_back(Window(design, windows.empty()));
    windows.front()->show();
    return windows;
}
