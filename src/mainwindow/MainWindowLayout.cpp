// The window's controls: menus, output image with its colour key, and the five pages.
// Places and sizes are in pixels of the window's client area or of a page's client area.
#include "MainWindow.h"

#include "ColourLegend.h"
#include "EditorTable.h"
#include "Model.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "ValueGrid.h"
#include "ValueTable.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// ClientWidth and ClientHeight are the client area that placeWindow keeps free below the menu bar
// and above the status bar. The page control ends at 521 + 506 = 1027, which leaves the same 8 px
// margin on the right that ImageLeft leaves on the left. It reaches 8 + 615 = 623, which leaves 17
// px spare at the bottom.
constexpr int ClientWidth = 1035;
constexpr int ClientHeight = 640;
// The output image's top-left corner. createOutputImage places the colour key in this same column,
// 4 px below the bottom of the field picture.
constexpr int ImageLeft = 8;
constexpr int ImageTop = 8;
constexpr int PageControlLeft = 521;
constexpr int PageControlTop = 8;
constexpr int PageControlWidth = 506;
constexpr int PageControlHeight = 615;
// These values are shared by every page's reset button. At x = 3 with width 280 the button ends at
// x = 283, so the pin buttons at x = 291 and the mystery Guess button at x = 290 sit beside it on
// the same row without overlapping.
constexpr int ResetButtonTop = 552;
constexpr int ResetButtonWidth = 280;

// Builds a read-only grid over one ValueTable at the top-left of a page, 490 px wide. The caller
// chooses the height and the least width of the first column.
QTableView* createGrid(QWidget* page, const QString& name, ValueTable* table, int firstColumnWidth,
                       int height)
{
    auto* grid = new ValueGrid(page);
    grid->setObjectName(name);
    // Hidden before the model comes: a shown header would first measure a thousand row labels.
    grid->verticalHeader()->hide();
    grid->setModel(table);
    // This and the width below come after setModel on purpose: sectionSizeHint(0) measures the
    // heading text, which the grid reads from the model.
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setHighlightSections(false);
    // The design widths, widened where a heading would be cut; the values fill the rest.
    grid->setColumnWidth(0, std::max(firstColumnWidth, grid->horizontalHeader()->sectionSizeHint(0)));
    grid->setColumnWidth(1, 300);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Cells cannot be edited from the grid; their values come only through the ValueTable.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setGeometry(3, 3, 490, height);
    return grid;
}

// adjustSize fits the label to its caption first, so callers give only the top-left corner and
// never a size.
QLabel* createLabel(QWidget* page, const QString& name, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, page);
    label->setObjectName(name);
    label->adjustSize();
    label->move(left, top);
    return label;
}

}  // namespace

// Object names are passed as narrow literals and converted from Latin-1, so they must stay plain
// ASCII.
QMenu* MainWindow::addMenu(const QString& title, const char* name)
{
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Each MenuItem carries an object name, a caption, a handler and a pointer to a QAction* member of
// MainWindow. Actions are appended in list order.
void MainWindow::addMenuItems(QMenu* menu, std::initializer_list<MenuItem> items)
{
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.handler);
        // Stores the new action in the MainWindow field that the item names, for example
        // exitAction_. Code that uses such a field, like the shortcut set below, must therefore
        // run after this call.
        this->*item.member = action;
    }
}

void MainWindow::createMenus()
{
    using W = MainWindow;
    QMenu* file = addMenu(u"File"_s, "FileMenu");
    addMenuItems(file, {{"menuLoadNeuronParameters", u"Load neuron parameters"_s,
                         &W::menuLoadNeuronParametersClick, &W::loadParametersAction_}});
    createExamplesMenu(file);
    addMenuItems(file,
            {{"menuSaveNeuronParameters", u"Save neuron parameters"_s,
              &W::menuSaveNeuronParametersClick, &W::saveParametersAction_},
             {"MenuSaveNeuronReceptiveFieldImage", u"Save neuron receptive field image"_s,
              &W::menuSaveNeuronReceptiveFieldImageClick, &W::saveFieldImageAction_},
             {"MenuSaveStimulusImage", u"Save stimulus image"_s, &W::menuSaveStimulusImageClick,
              &W::saveStimulusImageAction_},
             {"MenuSavePSTHimage", u"Save PSTH image"_s, &W::menuSavePSTHimageClick,
              &W::savePsthImageAction_},
             {"MenuSavePSTHdata", u"Save PSTH data"_s, &W::menuSavePSTHdataClick,
              &W::savePsthDataAction_},
             {"MenuSaveExperimentImage", u"Save experiment image"_s,
              &W::menuSaveExperimentImageClick, &W::saveExperimentImageAction_},
             {"MenuSaveExperimentData", u"Save experiment data"_s,
              &W::menuSaveExperimentDataClick, &W::saveExperimentDataAction_},
             {"MenuSaveSpikesAsSound", u"Save spikes as sound…"_s,
              &W::menuSaveSpikesAsSoundClick, &W::saveSpikesSoundAction_},
             {"menuExit", u"Exit"_s, &W::menuExitClick, &W::exitAction_}});
    // This can only be set here: exitAction_ is filled by the addMenuItems call just above.
    exitAction_->setShortcut(QKeySequence::Quit);

    QMenu* edit = addMenu(u"Edit"_s, "EditMenu");
    addMenuItems(edit, {{"MenuUndo", u"Undo"_s, &W::undoClick, &W::undoAction_},
                        {"MenuRedo", u"Redo"_s, &W::redoClick, &W::redoAction_}});
    // Wherever the focus is: the parameter edits leave these keys to the window.
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The first key sequence in the list is the primary one, the one the menu displays; Ctrl+Y
    // works as well.
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                               QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    addMenuItems(edit,
            {{"MenuCopyNeuronFieldImage", u"Copy neuron receptive field image to clipboard"_s,
              &W::menuCopyNeuronFieldImageClick, &W::copyFieldImageAction_},
             {"MenuCopyStimulusImage", u"Copy stimulus image to clipboard"_s,
              &W::menuCopyStimulusImageClick, &W::copyStimulusImageAction_},
             {"MenuCopyPSTHImage", u"Copy PSTH image to clipboard"_s, &W::menuCopyPSTHImageClick,
              &W::copyPsthImageAction_},
             {"MenuCopyPSTHData", u"Copy PSTH data to clipboard"_s, &W::menuCopyPSTHDataClick,
              &W::copyPsthDataAction_},
             {"MenuCopyExperimentImage", u"Copy experiment image to clipboard"_s,
              &W::menuCopyExperimentImageClick, &W::copyExperimentImageAction_},
             {"MenuCopyExperimentData", u"Copy experiment data to clipboard"_s,
              &W::menuCopyExperimentDataClick, &W::copyExperimentDataAction_}});

    QMenu* help = addMenu(u"Help"_s, "HelpMenu");
    // This creates guessAction_, revealAction_ and mysteryAction_. updateMysteryControls enables
    // and disables these, so they must exist before it runs.
    createHelpMenuItems(help);
    addMenuItems(help, {{"MenuAbout", u"About"_s, &W::menuAboutClick, &W::aboutAction_}});
    // Nothing to export before the first run.
    updateExperimentExportItems();
}

// Pointer moves and releases on the image are forwarded to the window's handlers. The colour key's
// top is ImageTop + Model::FieldHeight + 4, so it sits 4 px under the field picture.
void MainWindow::createOutputImage(QWidget* central)
{
    outputImage_ = new OutputImage(central);
    outputImage_->setObjectName(u"OutputImage"_s);
    outputImage_->move(ImageLeft, ImageTop);
    connect(outputImage_, &OutputImage::pointerMoved, this, &MainWindow::outputImageMouseMove);
    connect(outputImage_, &OutputImage::pointerReleased, this, &MainWindow::outputImageMouseUp);
    addColourLegend(central, ImageLeft, ImageTop + Model::FieldHeight + 4);
}

void MainWindow::createPages(QWidget* central)
{
    pageControl_ = new QTabWidget(central);
    pageControl_->setObjectName(u"NeuronPageControl"_s);
    pageControl_->setGeometry(PageControlLeft, PageControlTop, PageControlWidth,
                              PageControlHeight);
    // All five tabs stay in sight: the two long captions are shortened, the short ones stay
    // whole, and each tab's tool tip has its full caption.
    pageControl_->setUsesScrollButtons(false);
    pageControl_->setElideMode(Qt::ElideRight);
    pageControl_->setStyleSheet(u"QTabBar::tab { max-width: 118px; }"_s);

    // The page is created without a parent; addTab makes it a child of the tab widget. The
    // reference parameter writes the new page into the member passed in. The tool tip keeps the
    // whole caption, which the tab itself may shorten.
    auto addPage = [this](QWidget*& page, const QString& name, const QString& caption) {
        page = new QWidget;
        page->setObjectName(name);
        const int index = pageControl_->addTab(page, caption);
        pageControl_->setTabToolTip(index, caption);
    };
    // Tab order; ActivePage numbers the PSTH page 3 and the experiment page 4.
    addPage(receptiveFieldPage_, u"ReceptiveFieldTabSheet"_s, u"Receptive field"_s);
    addPage(stimulusPage_, u"StimulusTabSheet"_s, u"Stimulus"_s);
    addPage(experimentPage_, u"CircularStimulusOfVariableRadiusExperimentTabSheet"_s,
            u"Circular stimulus of variable radius experiment"_s);
    addPage(psthPage_, u"PSTHTabSheet"_s, u"Peri-stimulus-time-histogram (PSTH)"_s);
    addPage(aboutPage_, u"AboutTabSheet"_s, u"About"_s);

    // Page contents are built only after all five tabs exist, so every page member is already set.
    // The experiment page calls createPinButtons first. updatePinButtons then skips the PSTH pins,
    // whose pinButton is still null at that point.
    createReceptiveFieldPage(receptiveFieldPage_);
    createStimulusPage(stimulusPage_);
    createExperimentPage(experimentPage_);
    createPsthPage(psthPage_);
    createAboutPage(aboutPage_);

    // The PSTH page is the one selected until the saved page is applied.
    pageControl_->setCurrentWidget(psthPage_);
    connect(pageControl_, &QTabWidget::currentChanged, this,
            [this] { neuronPageControlChange(); });
}

// Every caller passes a whole spec list, and each page takes only the specs whose page field
// matches. Every editor goes into editors_, but only the ones not in integer mode go into
// parameterEditors_. Previews and range markers are connected only for the specs that ask for
// them.
void MainWindow::createEditors(QWidget* page, const std::vector<EditorSpec>& specs, Page onPage)
{
    for (const EditorSpec& spec : specs) {
        if (spec.page != onPage)
            continue;
        // model_ and reporter_ are dereferenced here, so both must be set before the pages are
        // built.
        auto* editor = new ParameterEditor(page, spec, *model_, *reporter_);
        editors_.push_back(editor);
        if (!spec.integerMode())
            parameterEditors_.push_back(editor);
        connect(editor, &ParameterEditor::computationRequested, this,
                [this](Computation computation) { runComputation(computation); });
        connect(editor, &ParameterEditor::changeStarting, this, &MainWindow::beginChange);
        // The lambda captures this one editor, so the change that ends is described by that editor
        // alone.
        connect(editor, &ParameterEditor::changeApplied, this,
                [this, editor] { endChange(describeEditors({editor})); });
        if (spec.drawsPreview)
            connect(editor, &ParameterEditor::previewRequested, this,
                    &MainWindow::showStimulusPreview);
        if (spec.integerMode())
            connect(editor, &ParameterEditor::markersRequested, this,
                    &MainWindow::showRangeMarkers);
    }
}

// Buttons are always at x = 3 and ResetButtonWidth wide; only the top and the height vary from
// caller to caller.
QPushButton* MainWindow::createButton(QWidget* page, const QString& name, const QString& caption,
                                      int top, int height)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(name);
    button->setGeometry(3, top, ResetButtonWidth, height);
    return button;
}

// The button keeps a copy of its Computation. A click on it, whether emitted from code or
// otherwise, runs runComputation with that value.
QPushButton* MainWindow::createHiddenButton(QWidget* page, const QString& name,
                                            const QString& caption, int top,
                                            Computation computation)
{
    // Never shown: other code runs the computation it stands for.
    QPushButton* button = createButton(page, name, caption, top, 25);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, computation] { runComputation(computation); });
    return button;
}

void MainWindow::createReceptiveFieldPage(QWidget* page)
{
    createEditors(page, parameterEditorSpecs(), Page::ReceptiveField);
    createHiddenButton(page, u"CreateNeuronButton"_s, u"Create neuron"_s, 500,
                       Computation::ReceptiveField);
    resetNeuronButton_ = createButton(page, u"ResetNeuronButton"_s, u"Reset neuron settings"_s,
                                      ResetButtonTop, 32);
    connect(resetNeuronButton_, &QPushButton::clicked, this, &MainWindow::resetNeuronButtonClick);
    // The mystery label, Guess and Reveal are placed on this page, in the row of the reset button
    // and just above it.
    createMysteryControls(page);
}

void MainWindow::createStimulusPage(QWidget* page)
{
    auto* group = new QGroupBox(u"Stimulus type"_s, page);
    group->setObjectName(u"StimulusTypeRadioGroup"_s);
    group->setGeometry(3, 3, 240, 96);
    circularRadioButton_ = new QRadioButton(u"Circular stimulus"_s, group);
    circularRadioButton_->setObjectName(u"CircularStimulusRadioButton"_s);
    circularRadioButton_->setGeometry(10, 28, 220, 24);
    // The check is set before the toggled connections exist, so the default choice runs no
    // handler. Later changes made from code are held back by handlersAttached_ until it is set.
    circularRadioButton_->setChecked(true);
    gratingRadioButton_ = new QRadioButton(u"Grating stimulus"_s, group);
    gratingRadioButton_->setObjectName(u"GratingStimulusRadioButton"_s);
    gratingRadioButton_->setGeometry(10, 58, 220, 24);
    // A radio button's handler runs when it becomes checked, by a click or from code; the one
    // that loses its check runs nothing.
    connect(circularRadioButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && handlersAttached_)
            circularStimulusRadioButtonClick();
    });
    connect(gratingRadioButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && handlersAttached_)
            gratingStimulusRadioButtonClick();
    });

    // The stimulus editors are created after the radio group, which puts them after it in the
    // default focus order.
    createEditors(page, parameterEditorSpecs(), Page::Stimulus);

    invertedCheckBox_ = new QCheckBox(u"Inverted stimulus"_s, page);
    invertedCheckBox_->setObjectName(u"InvertedStimulusCheckBox"_s);
    invertedCheckBox_->setGeometry(3, 490, 250, 24);
    // toggled fires on every change of the box, whether it comes from a click or from code.
    connect(invertedCheckBox_, &QCheckBox::toggled, this, &MainWindow::invertedStimulusCheckBoxClick);

    createHiddenButton(page, u"CreateStimulusButton"_s, u"Create stimulus"_s, 520,
                       Computation::Stimulus);
    resetStimulusButton_ = createButton(page, u"ResetStimulusButton"_s,
                                        u"Reset stimulus settings"_s, ResetButtonTop, 32);
    connect(resetStimulusButton_, &QPushButton::clicked, this,
            &MainWindow::resetStimulusButtonClick);
}

void MainWindow::createExperimentPage(QWidget* page)
{
    // The table has Model::ExperimentLength rows. Its parent is the window, not the page, so it
    // lives as long as the window does.
    experimentTable_ = new ValueTable(u"Radius of stimulus"_s, u"Average spike frequency"_s,
                                      Model::ExperimentLength, this);
    createGrid(page, u"CircularStimulusOfVariableRadiusExperimentStringGrid"_s, experimentTable_,
               100, 222);

    // createLabel uses only the left and top of the spec's box; the label's size comes from its
    // caption.
    const LabelSpec& caption = rangeCaptionLabelSpec();
    createLabel(page, caption.objectName, caption.caption, caption.box.left, caption.box.top);
    createEditors(page, rangeEditorSpecs(), Page::Experiment);

    runExperimentButton_ = new QPushButton(u"Run experiment"_s, page);
    runExperimentButton_->setObjectName(u"CircularStimulusOfVariableRadiusExperimentButton"_s);
    runExperimentButton_->setGeometry(3, 468, 180, 30);
    stopExperimentButton_ = new QPushButton(u"Stop experiment"_s, page);
    stopExperimentButton_->setObjectName(u"StopCircularStimulusOfVariableRadiusExperimentButton"_s);
    stopExperimentButton_->setGeometry(190, 468, 180, 30);
    stopExperimentButton_->setEnabled(false);  // only while an experiment runs
    connect(runExperimentButton_, &QPushButton::clicked, this,
            &MainWindow::circularStimulusOfVariableRadiusExperimentButtonClick);
    connect(stopExperimentButton_, &QPushButton::clicked, this,
            &MainWindow::stopCircularStimulusOfVariableRadiusExperimentButtonClick);

    // The progress bar shows 0 to 100 and is 490 px wide, the same width as the grid above it.
    createLabel(page, u"ExperimentProgressLabel"_s, u"Experiment progress"_s, 3, 504);
    experimentProgressBar_ = new QProgressBar(page);
    experimentProgressBar_->setObjectName(u"ExperimentProgressBar"_s);
    experimentProgressBar_->setRange(0, 100);
    experimentProgressBar_->setValue(0);
    experimentProgressBar_->setGeometry(3, 524, 490, 22);

    // Height 32 here is passed on to createPinButtons, so the pin buttons match the reset button's
    // height on this row.
    resetExperimentButton_ = createButton(page, u"ResetCircularExperimentButton"_s,
                                          u"Reset circular experiment settings"_s,
                                          ResetButtonTop, 32);
    connect(resetExperimentButton_, &QPushButton::clicked, this,
            &MainWindow::resetCircularExperimentButtonClick);
    createPinButtons(page, Page::Experiment, 32);
}

void MainWindow::createPsthPage(QWidget* page)
{
    // The PSTH grid has Model::PSTHLength rows, a first column of at least 64 px and a height of
    // 292 px.
    psthTable_ = new ValueTable(u"Time"_s, u"Spike frequency"_s, Model::PSTHLength, this);
    createGrid(page, u"PSTHStringGrid"_s, psthTable_, 64, 292);

    createEditors(page, parameterEditorSpecs(), Page::PSTH);
    createHiddenButton(page, u"CalculatePeriStimulusTimeHistogramButton"_s,
                       u"Calculate peri-stimulus-time-histogram (PSTH)"_s, 520, Computation::PSTH);
    // The PSTH row is 29 px high. The same height goes to the pin buttons below.
    resetPsthButton_ = createButton(page, u"ResetPSTHButton"_s, u"Reset PSTH settings"_s,
                                    ResetButtonTop, 29);
    connect(resetPsthButton_, &QPushButton::clicked, this, &MainWindow::resetPsthButtonClick);
    createPinButtons(page, Page::PSTH, 29);
    createSpikeControls(page);
}

void MainWindow::createAboutPage(QWidget* page)
{
    // The text is read-only. Long lines wrap at the widget's width, and scroll bars appear only
    // when they are needed.
    aboutMemo_ = new QPlainTextEdit(page);
    aboutMemo_->setObjectName(u"AboutMemo"_s);
    aboutMemo_->setReadOnly(true);
    aboutMemo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    aboutMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    aboutMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// resize sets the size of the whole main window widget, so the menu bar and status bar heights are
// added to keep 640 px for the client area. The window is centred in its screen's available area
// and is not moved if it has no screen.
void MainWindow::placeWindow()
{
    // The status bar tells about pins; the client area keeps its size above it.
    resize(ClientWidth,
           ClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (const QScreen* screen = this->screen()) {
        // For example, on an available area 1920 px wide starting at x = 0, the centre x is 959.
        // moveCenter then puts the 1035 px frame's left edge at 959 - 517 = 442.
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace tessaly
