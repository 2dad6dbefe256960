// The floor the toolkit sets: the cheapest program that shows a window with
// Qt Widgets.  A plain window of the game's size with one label, nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Tolvakokeilu");
    window.resize(401, 318);
    QLabel label("Tolvakokeilu", &window);
    label.move(8, 8);
    window.show();
    return app.exec();
}
