// The yardstick for what the front end's windows cost: the same three windows written
// straight in Qt Widgets, as a developer would write them by hand. They are created as
// the front end creates them: the main window first, then the account dialog and the
// About box, both hidden; only the main window is shown. No registry, no window
// descriptions, no loader. Places and sizes are those of the descriptions, whose origin
// is the lower-left corner of the inside of a window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// The account table has one row more than this, for the headings. The list of box places in
// CreateMainWindow is sized by it too: raising it without adding places there would leave the new
// boxes at bottom 0.
constexpr int kAccounts = 10;

// Puts `widget` into `parent`, its lower-left corner at (left, bottom) of the parent's inside.
template <class Widget>
Widget* Place(Widget* widget, QWidget* parent, int left, int bottom, int width, int height) {
  // The parent owns the widget from here on, so nothing placed this way is deleted by hand. The
  // widget shows when its parent does.
  widget->setParent(parent);
  // Qt counts downwards from the top, so the bottom edge is turned round: the table, 264 high at
  // bottom 47 in a client 319 high, gets top 319 - 47 - 264 = 8. The parent's height is read once,
  // here, so a parent must have its final size before anything is placed in it.
  widget->setGeometry(left, parent->height() - bottom - height, width, height);
  // Handing back the widget's own type, not QWidget, lets a caller go on with calls such as
  // setWordWrap.
  return widget;
}

// The windows' small face, 9 point and narrow: they were laid out for a narrow face.
QFont SmallFont(bool bold = false) {
  // Starts from the application's font, so a QApplication must exist before the first call.
  QFont font = QApplication::font();
  font.setStretch(QFont::SemiCondensed);
  font.setPointSize(9);
  font.setBold(bold);
  return font;
}

void SetTextColor(QWidget* widget, QColor color) {
  QPalette palette = widget->palette();
  // Which role a widget paints its text with depends on its kind, so all three are set. Without a
  // colour group named, setColor covers the disabled and inactive states as well.
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, color);
  widget->setPalette(palette);
}

// The caption of a field, in the small face and blue.
struct Caption {
  const char* text;
  // Measured as Place takes them; the height is missing because PlaceCaptions gives each label 20.
  int left, bottom, width;
};

void PlaceCaptions(QWidget* parent, std::initializer_list<Caption> captions) {
  for (const Caption& c : captions) {
    auto* label = Place(new QLabel(c.text), parent, c.left, c.bottom, c.width, 20);
    label->setFont(SmallFont());
    SetTextColor(label, Qt::blue);
  }
}

// A button with a picture, read at once as the front end reads its button pictures.
QPushButton* PictureButton(const QString& text, const QString& picture) {
  // A QIcon made from a file name may put off reading the file until it is painted. Going through
  // QPixmap loads the picture now, so its cost falls into the creation of the window.
  auto* button = new QPushButton(QIcon(QPixmap(":/images/" + picture + ".png")), text);
  button->setIconSize(QSize(20, 20));
  return button;
}

QPushButton* BoldButton(const QString& text, QColor color) {
  // Has no parent yet: the caller must pass it to Place, which settles both owner and position.
  auto* button = new QPushButton(text);
  button->setFont(SmallFont(true));
  SetTextColor(button, color);
  return button;
}

QSpinBox* SpinBox(int minimum, int maximum) {
  auto* spin = new QSpinBox;
  // The range comes before the value, since setValue clamps to the range in force, which is 0 to
  // 99 in a new box.
  spin->setRange(minimum, maximum);
  spin->setValue(minimum);
  spin->setFont(SmallFont());
  return spin;
}

QLineEdit* HostEdit() {
  auto* edit = new QLineEdit;
  edit->setMaxLength(70);
  edit->setFont(SmallFont());
  return edit;
}

QTableWidget* AccountTable() {
  // Row 0 holds the headings as ordinary cells, so account n is in row n.
  auto* table = new QTableWidget(kAccounts + 1, 2);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  // The hidden headers still set the cell sizes. Two columns of 250 make 500 and 11 rows of 24
  // make 264, which fits the 501 by 264 that CreateMainWindow gives the table; with neither frame
  // nor scroll bars taking space, nothing needs scrolling.
  table->horizontalHeader()->setDefaultSectionSize(250);
  table->verticalHeader()->setDefaultSectionSize(24);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setFrameShape(QFrame::NoFrame);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setFont(SmallFont());
  table->setItem(0, 0, new QTableWidgetItem("Host"));
  table->setItem(0, 1, new QTableWidgetItem("Status"));
  return table;
}

// What main needs for its connections. The window owns the table and the action, so these pointers
// are good only as long as it lives.
struct MainWindow {
  QMainWindow* window;
  QTableWidget* accounts;
  QAction* about;
};

MainWindow CreateMainWindow() {
  auto* window = new QMainWindow;
  window->setWindowTitle("ZARN Frontend V3.2");
  window->setWindowIcon(QIcon(":/images/rnIcon.png"));
  auto* client = new QWidget;
  // Fixed before the first Place below, which works from this height.
  client->setFixedSize(565, 319);
  window->setCentralWidget(client);
  // Lets the layout set the window's size from the client and the menu bar, however high the style
  // makes that bar, and keeps the user from resizing it.
  window->layout()->setSizeConstraint(QLayout::SetFixedSize);

  QAction* exit = window->menuBar()->addAction("Exit");
  QObject::connect(exit, &QAction::triggered, window, &QWidget::close);
  QAction* about = window->menuBar()->addAction("About");

  QTableWidget* accounts = Place(AccountTable(), client, 54, 47, 501, 264);
  // Placed one by one, 21 to 27 apart, to sit beside table rows of 24. Box 1 gets top 319 - 269 -
  // 20 = 30, where row 1 begins at 8 + 24 = 32; box 10 gets 248, exactly the top of row 10.
  constexpr int kBoxBottoms[kAccounts] = {269, 246, 222, 197, 172, 148, 124, 97, 76, 51};
  for (int n = 0; n < kAccounts; ++n)
    Place(new QCheckBox(QString("Cb_Host_%1").arg(n + 1)), client, 17, kBoxBottoms[n], 17, 20);
  PlaceCaptions(client, {{"Update?", 5, 290, 47}, {"IP Scan Intervall:", 8, 8, 94}});
  Place(BoldButton("STOP", Qt::red), client, 437, 6, 115, 30);
  // The number is read as red, green, blue, so this is green at 128; the colour is opaque although
  // the top byte is zero.
  Place(BoldButton("START", QColor(0x008000)), client, 308, 6, 118, 30);
  Place(SpinBox(1, 60), client, 107, 10, 43, 22);
  auto* updateAtStart = Place(new QCheckBox("Update at Start"), client, 168, 10, 112, 20);
  updateAtStart->setFont(SmallFont());
  SetTextColor(updateAtStart, Qt::blue);
  return {window, accounts, about};
}

// With the main window as parent the dialog is still a window of its own, but is deleted with that
// one.
QDialog* CreateAccountDialog(QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setWindowTitle("Configuration");
  dialog->setFixedSize(373, 292);

  auto* ok = Place(PictureButton("OK", "StdBmpOk"), dialog, 286, 9, 80, 30);
  auto* cancel = Place(PictureButton("Cancel", "StdBmpCancel"), dialog, 122, 9, 156, 30);
  for (QPushButton* button : {ok, cancel}) button->setFont(SmallFont());
  // Both ways out only hide the dialog, so it can be opened again, with its fields as they were
  // left.
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

  // The group gets its size before its children, whose places count from the group's lower-left
  // corner: the first edit has top 242 - 205 - 22 = 15 inside it.
  auto* group = Place(new QGroupBox, dialog, 6, 45, 358, 242);
  Place(HostEdit(), group, 98, 205, 237, 22);
  Place(HostEdit(), group, 98, 173, 238, 22);
  Place(HostEdit(), group, 98, 110, 238, 22);
  PlaceCaptions(group, {{"Host:", 19, 207, 37},
                        {"MX Host:", 18, 175, 58},
                        {"Backup MX:", 18, 137, 74},
                        {"Need MX", 125, 137, 100},
                        {"Proxy Server:", 19, 111, 76},
                        {"Proxy Port:", 20, 80, 68},
                        {"Debug:", 18, 46, 47},
                        {"Static:", 19, 16, 40}});
  for (QWidget* box : {Place(new QCheckBox("Chb_BackMX1"), group, 99, 140, 16, 20),
                       Place(new QCheckBox("Chb_Debug1"), group, 101, 49, 17, 20),
                       Place(new QCheckBox("Chb_Static1"), group, 101, 20, 17, 20)})
    box->setFont(SmallFont());
  Place(SpinBox(0, 5000), group, 99, 79, 100, 22);
  return dialog;
}

QDialog* CreateAboutBox(QWidget* parent) {
  auto* box = new QDialog(parent);
  box->setWindowTitle("About ZARN Frontend");
  box->setWindowIcon(QIcon(":/images/rnIcon.png"));
  box->setFixedSize(354, 269);

  auto* panel = Place(new QFrame, box, 0, 48, 353, 213);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* picture = Place(new QLabel, panel, 5, 73, 182, 135);
  picture->setPixmap(QPixmap(":/images/rnPicture.png"));
  // The picture is not scaled; this keeps it in the lower-left corner when it is smaller than the
  // label.
  picture->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  Place(new QLabel("ZARN Frontend"), panel, 190, 147, 123, 20);
  Place(new QLabel("Version 3.2"), panel, 190, 123, 89, 20);
  Place(new QLabel("10.05.2003"), panel, 191, 99, 100, 20);
  Place(new QLabel("Copyright (c) 2003 ZARN authors"), panel, 80, 38, 217, 20);
  Place(new QLabel("Keeps your host names current"), panel, 84, 8, 206, 25)->setWordWrap(true);

  auto* ok = Place(PictureButton("&Ok", "StdBmpOk"), box, 127, 4, 100, 35);
  // Makes Enter press this button, beside the Alt+O that the ampersand in its text gives.
  ok->setDefault(true);
  ok->setToolTip("Click here to accept");
  QObject::connect(ok, &QPushButton::clicked, box, &QDialog::accept);
  return box;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const MainWindow main = CreateMainWindow();
  QDialog* accountDialog = CreateAccountDialog(main.window);
  QDialog* aboutBox = CreateAboutBox(main.window);
  // The signal's row and column are dropped, so a double click on any cell, headings included,
  // opens the dialog. open returns at once and blocks only the parent window, with no nested event
  // loop.
  QObject::connect(main.accounts, &QTableWidget::cellDoubleClicked, accountDialog, &QDialog::open);
  QObject::connect(main.about, &QAction::triggered, aboutBox, &QDialog::open);
  main.window->show();
  // Returns once the main window is closed: the dialogs have a parent, so they do not count as
  // windows that keep the program running.
  const int code = QApplication::exec();
  // Closing only hid the window. Deleting it takes both dialogs along, and must happen while app
  // still exists.
  delete main.window;
  return code;
}
