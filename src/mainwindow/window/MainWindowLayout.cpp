// The window's controls: menus, output image with its colour key, and the five pages.
// Places and sizes are in pixels of the window's client area or of a page's client area.
#include "MainWindow.h"

#include "ColourLegend.h"
#include "EditorTable.h"
#include "ExperimentPanel.h"
#include "LabControls.h"
#include "MysteryPanel.h"
#include "Model.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "PlacedButton.h"
#include "TabOrder.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// The client area's size in pixels; placeWindow adds the menu bar's and status bar's heights to
// ClientHeight, so these two numbers are the room under the menus and above the status bar.
constexpr int ClientWidth = 1035;
constexpr int ClientHeight = 640;
// The output image's top-left corner in the client area; the colour legend is placed under it at
// ImageTop + Model::FieldHeight + 4.
constexpr int ImageLeft = 8;
constexpr int ImageTop = 8;
// The page control spans 521 + 506 = 1027 pixels, leaving the same 8-pixel margin to ClientWidth
// 1035 as ImageLeft leaves on the left; its bottom at 8 + 615 = 623 stays inside ClientHeight 640.
constexpr int PageControlLeft = 521;
constexpr int PageControlTop = 8;
constexpr int PageControlWidth = 506;
constexpr int PageControlHeight = 615;
// ResetButtonTop is in a page's client area; each reset button is placed there. ResetButtonWidth
// is also the width createButton gives the hidden buttons.
constexpr int ResetButtonTop = 552;
constexpr int ResetButtonWidth = 280;

// Puts a read-only grid of table's values on the page at (3, 3), 490 wide and height tall. Column
// 0 is never narrower than firstColumnWidth and follows later header changes.
QTableView* createGrid(QWidget* page, const QString& name, const QString& accessibleName,
                       ValueTable* table, int firstColumnWidth, int height)
{
    auto* grid = new ValueGrid(page);
    grid->setObjectName(name);
    grid->setAccessibleName(accessibleName);
    // Hidden before the model comes: a shown header would first measure a thousand row labels.
    grid->verticalHeader()->hide();
    grid->setModel(table);
    // Row height in pixels for every row, set once here rather than measured row by row.
    grid->verticalHeader()->setDefaultSectionSize(22);
    // Interactive lets the user drag column widths, and lets the code below set them.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setHighlightSections(false);
    // The design widths, widened where a heading would be cut (also when a lab protocol
    // renames the first column); the values fill the rest.
    const auto fitFirstColumn = [grid, firstColumnWidth] {
        // The wider of the design width and the heading's own need. For example, with a design
        // width of 100 and a renamed heading that needs 130 pixels, the column becomes 130; a
        // heading needing 80 keeps it at 100.
        grid->setColumnWidth(0, std::max(firstColumnWidth, grid->horizontalHeader()->sectionSizeHint(0)));
    };
    fitFirstColumn();
    // Refits whenever the table's headings change. With the grid as the connection's context, the
    // connection ends when the grid is destroyed.
    QObject::connect(table, &QAbstractItemModel::headerDataChanged, grid, fitFirstColumn);
    grid->setColumnWidth(1, 300);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The grid only shows values; the table's contents are never edited through it.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both grids share this place and width, and differ only in height: 162 on the experiment page
    // and 292 on the PSTH page.
    grid->setGeometry(3, 3, 490, height);
    return grid;
}

// adjustSize sizes the label to its caption, so callers give only a position, not a box.
QLabel* createLabel(QWidget* page, const QString& name, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, page);
    label->setObjectName(name);
    label->adjustSize();
    label->move(left, top);
    return label;
}

}  // namespace

// Each menu gets an object name from a Latin-1 name, so it can be found by name.
QMenu* MainWindow::addMenu(const QString& title, const char* name)
{
    QMenu* menu = menuBar()->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Makes one action per item, in the order given, and connects it to the item's handler. When kept
// is given, the action is also stored there, so the caller can later change it; the four
// experiment export entries work this way.
void MainWindow::addMenuItems(QMenu* menu, std::initializer_list<MenuItem> items)
{
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.handler);
        action->setShortcut(item.shortcut);
        // Items without kept leave no pointer behind; their actions are reached only through the
        // menu.
        if (item.kept)
            *item.kept = action;
    }
}

// The calls' order is the menus' order: File, Edit, View, Help. Each menu's items are listed in
// the order they appear.
void MainWindow::createMenus()
{
    using W = MainWindow;
    QMenu* file = addMenu(tr("&File"), "FileMenu");
    addMenuItems(file, {{"MenuOpenSession", tr("&Open session…"), &W::menuOpenSessionClick,
                         &openSessionAction_, QKeySequence(Qt::CTRL | Qt::Key_O)}});
    recentSessionsMenu_ = file->addMenu(tr("Open &recent"));
    recentSessionsMenu_->setObjectName(u"OpenRecentSessionMenu"_s);
    recentSessionsMenu_->menuAction()->setObjectName(u"MenuOpenRecentSession"_s);
    // Fills the recent-sessions submenu as soon as it exists, before the items below it are added.
    updateRecentSessionsMenu();
    addMenuItems(file, {{"MenuSaveSession", tr("&Save session"), &W::menuSaveSessionClick, nullptr,
                         QKeySequence(Qt::CTRL | Qt::Key_S)},
                        {"MenuSaveSessionAs", tr("Save session &as…"), &W::menuSaveSessionAsClick,
                         nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}});
    file->addSeparator();
    addMenuItems(file, {{"menuLoadNeuronParameters", tr("&Load neuron parameters"),
                         &W::menuLoadNeuronParametersClick, &loadParametersAction_}});
    // Puts the examples submenu between loading and saving neuron parameters.
    createExamplesMenu(file);
    addMenuItems(file,
            {{"menuSaveNeuronParameters", tr("Save &neuron parameters"),
              &W::menuSaveNeuronParametersClick},
             {"MenuSaveNeuronReceptiveFieldImage", tr("Save neuron receptive &field image"),
              &W::menuSaveNeuronReceptiveFieldImageClick},
             {"MenuSaveStimulusImage", tr("Save s&timulus image"), &W::menuSaveStimulusImageClick},
             {"MenuSavePSTHimage", tr("Save &PSTH image"), &W::menuSavePSTHimageClick},
             {"MenuSavePSTHdata", tr("Save PSTH &data"), &W::menuSavePSTHdataClick},
             {"MenuSaveExperimentImage", tr("Save &experiment image"),
              &W::menuSaveExperimentImageClick, &experimentExportActions_[0]},
             {"MenuSaveExperimentData", tr("Save experi&ment data"),
              &W::menuSaveExperimentDataClick, &experimentExportActions_[1]},
             {"MenuSaveSpikesAsSound", tr("Save spikes as so&und…"),
              &W::menuSaveSpikesAsSoundClick},
             {"menuExit", tr("Ex&it"), &W::menuExitClick, nullptr, QKeySequence::Quit}});

    QMenu* edit = addMenu(tr("&Edit"), "EditMenu");
    addMenuItems(edit, {{"MenuUndo", tr("&Undo"), &W::undoClick, &undoAction_},
                        {"MenuRedo", tr("&Redo"), &W::redoClick, &redoAction_}});
    // Wherever the focus is: the parameter edits leave these keys to the window.
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // setShortcuts replaces whatever shortcut addMenuItems gave redo, so redo answers to both key
    // combinations.
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                               QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    addMenuItems(edit,
            {{"MenuCopyNeuronFieldImage", tr("Copy neuron receptive &field image to clipboard"),
              &W::menuCopyNeuronFieldImageClick},
             {"MenuCopyStimulusImage", tr("Copy &stimulus image to clipboard"),
              &W::menuCopyStimulusImageClick},
             {"MenuCopyPSTHImage", tr("Copy &PSTH image to clipboard"), &W::menuCopyPSTHImageClick},
             {"MenuCopyPSTHData", tr("Copy PSTH &data to clipboard"), &W::menuCopyPSTHDataClick},
             {"MenuCopyExperimentImage", tr("Copy &experiment image to clipboard"),
              &W::menuCopyExperimentImageClick, &experimentExportActions_[2]},
             {"MenuCopyExperimentData", tr("Copy experi&ment data to clipboard"),
              &W::menuCopyExperimentDataClick, &experimentExportActions_[3]}});

    // The View menu comes between Edit and Help.
    createViewMenu();

    QMenu* help = addMenu(tr("&Help"), "HelpMenu");
    createHelpMenuItems(help);
    // Within Help: the guide and mystery items first, then the language submenu, with About last.
    createLanguageMenu(help);
    addMenuItems(help, {{"MenuAbout", tr("&About"), &W::menuAboutClick}});
    // Nothing to export before the first run.
    updateExperimentExportItems();
}

// The plot sits in the client area's top-left corner. Its pointer moves, releases and key presses
// go to the window's handlers, and its colour legend goes under it.
void MainWindow::createOutputImage(QWidget* central)
{
    outputImage_ = new OutputImage(central);
    outputImage_->setObjectName(u"OutputImage"_s);
    outputImage_->move(ImageLeft, ImageTop);
    // Its description says what it shows (describeOutput).
    outputImage_->setAccessibleName(tr("Plot of the selected page"));
    connect(outputImage_, &OutputImage::pointerMoved, this, &MainWindow::outputImageMouseMove);
    connect(outputImage_, &OutputImage::pointerReleased, this, &MainWindow::outputImageMouseUp);
    connect(outputImage_, &OutputImage::stimulusKeyPressed, this, &MainWindow::outputImageKeyPress);
    // The legend starts 4 pixels below the field-sized image, so its top is at y = 8 +
    // Model::FieldHeight + 4.
    legend_ = std::make_unique<ColourLegend>(central, ImageLeft, ImageTop + Model::FieldHeight + 4);
}

// Adds the five tabs before filling any page, so that page() finds every plot page's widget. It
// then sets each plot page's tab order and selects the PSTH page.
void MainWindow::createPages(QWidget* central, SoundOutput* soundOutput)
{
    pageControl_ = new QTabWidget(central);
    pageControl_->setObjectName(u"NeuronPageControl"_s);
    pageControl_->setGeometry(PageControlLeft, PageControlTop, PageControlWidth,
                              PageControlHeight);
    // All five tabs stay in sight: the two long captions are shortened, the short ones stay
    // whole, and each tab's tool tip has its full caption.
    pageControl_->setUsesScrollButtons(false);
    pageControl_->setElideMode(Qt::ElideRight);
    // Caps each tab at 118 pixels. With ElideRight, only captions longer than that are cut short.
    pageControl_->setStyleSheet(u"QTabBar::tab { max-width: 118px; }"_s);

    // Gives each tab a tool tip with its whole caption, because the tab's own text may be elided.
    auto addPage = [this](const QString& name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(name);
        const int index = pageControl_->addTab(page, caption);
        pageControl_->setTabToolTip(index, caption);
        return page;
    };
    // Tab order; ActivePage numbers the PSTH page 3 and the experiment page 4.
    auto addPlotPage = [&](Page plot, const QString& name, const QString& caption) {
        // plotPages_ is indexed by plotIndex. The About page is not a plot page and is kept
        // separately in aboutPage_.
        plotPages_[plotIndex(plot)].widget = addPage(name, caption);
    };
    addPlotPage(Page::ReceptiveField, u"ReceptiveFieldTabSheet"_s, tr("Receptive field"));
    addPlotPage(Page::Stimulus, u"StimulusTabSheet"_s, tr("Stimulus"));
    addPlotPage(Page::Experiment, u"CircularStimulusOfVariableRadiusExperimentTabSheet"_s,
                tr("Circular stimulus of variable radius experiment"));
    addPlotPage(Page::PSTH, u"PSTHTabSheet"_s, tr("Peri-stimulus-time-histogram (PSTH)"));
    aboutPage_ = addPage(u"AboutTabSheet"_s, tr("About"));

    createReceptiveFieldPage(page(Page::ReceptiveField));
    createStimulusPage(page(Page::Stimulus));
    createExperimentPage(page(Page::Experiment));
    createPsthPage(page(Page::PSTH), soundOutput);
    createAboutPage(aboutPage_);
    // Orders focus on each plot page by the controls' places. Each editor's focus chain is passed
    // as one group, so the chain's own order is kept. The About page is left as it is.
    for (Page plot : {Page::ReceptiveField, Page::Stimulus, Page::Experiment, Page::PSTH}) {
        std::vector<std::vector<QWidget*>> editorStops;
        for (const ParameterEditor* editor : editorsOn(plot))
            editorStops.push_back(editor->focusChain());
        orderTabsByPlace(*page(plot), editorStops);
    }
    // The plot comes right after the tabs, whose keys it acts for; the tabs keep the first
    // focus of the window, as before the plot took any.
    QWidget::setTabOrder(pageControl_->tabBar(), outputImage_);

    // The PSTH page is the one selected until the saved page is applied.
    pageControl_->setCurrentWidget(page(Page::PSTH));
    // This is connected only after the pages are built and the PSTH page is selected. Because of
    // that, selections made while building never call neuronPageControlChange.
    connect(pageControl_, &QTabWidget::currentChanged, this,
            [this] { neuronPageControlChange(); });
}

// Makes an editor for each spec whose page is onPage and skips the others. Every editor goes into
// editors_, but only those not in integer mode go into parameterEditors_, the list that saving
// neuron parameters reads.
void MainWindow::createEditors(QWidget* page, const std::vector<EditorSpec>& specs, Page onPage)
{
    for (const EditorSpec& spec : specs) {
        if (spec.page != onPage)
            continue;
        auto* editor = new ParameterEditor(page, spec, *model_, *reporter_);
        editors_.push_back(editor);
        if (!spec.integerMode())
            parameterEditors_.push_back(editor);
        // An editor asks the window to run computations, so the window decides what runs.
        connect(editor, &ParameterEditor::computationRequested, this,
                [this](Computation computation) { runComputation(computation); });
        connect(editor, &ParameterEditor::changeStarting, this, &MainWindow::beginChange);
        // Each edit ends its change step with a description of this one editor.
        connect(editor, &ParameterEditor::changeApplied, this,
                [this, editor] { endChange(describeEditors({editor})); });
        // Preview and range-marker requests are connected only for specs that use them: previews
        // where drawsPreview is set, and markers only in integer mode.
        if (spec.drawsPreview)
            connect(editor, &ParameterEditor::previewRequested, this,
                    &MainWindow::showStimulusPreview);
        if (spec.integerMode())
            connect(editor, &ParameterEditor::markersRequested, this,
                    &MainWindow::showRangeMarkers);
    }
}

// Every page button sits at x = 3 and is ResetButtonWidth (280) wide; only its top and height
// vary.
QPushButton* MainWindow::createButton(QWidget* page, const QString& name, const QString& caption,
                                      int top, int height)
{
    return placeButton(page, name, caption, {3, top, ResetButtonWidth, height});
}

// A hidden button's click still runs its computation, so a click sent by code works as a
// computation request.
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

// Places a plot page's reset button at ResetButtonTop, connects it to its handler, and records it
// in that page's plotPages_ entry.
void MainWindow::createResetButton(Page plot, const QString& name, const QString& caption,
                                   int height, void (MainWindow::*handler)())
{
    QPushButton* button = createButton(page(plot), name, caption, ResetButtonTop, height);
    connect(button, &QPushButton::clicked, this, handler);
    plotPages_[plotIndex(plot)].resetButton = button;
}

void MainWindow::createReceptiveFieldPage(QWidget* page)
{
    createEditors(page, parameterEditorSpecs(), Page::ReceptiveField);
    createHiddenButton(page, u"CreateNeuronButton"_s, tr("Create neuron"), 500,
                       Computation::ReceptiveField);
    createResetButton(Page::ReceptiveField, u"ResetNeuronButton"_s,
                      tr("Reset neuron settings"), 32,
                      &MainWindow::resetNeuronButtonClick);
    // The mystery panel's controls go on the receptive field page, after that page's editors and
    // buttons.
    mystery_->placeControls(page);
}

void MainWindow::createStimulusPage(QWidget* page)
{
    auto* group = new QGroupBox(tr("Stimulus type"), page);
    group->setObjectName(u"StimulusTypeRadioGroup"_s);
    // A 240 × 96 group box holds the two radio buttons, at y = 28 and y = 58 inside it.
    group->setGeometry(3, 3, 240, 96);
    circularRadioButton_ = new QRadioButton(tr("Circular stimulus"), group);
    circularRadioButton_->setObjectName(u"CircularStimulusRadioButton"_s);
    circularRadioButton_->setGeometry(10, 28, 220, 24);
    // Circular is checked before its toggled handler is connected, so this first check runs no
    // handler.
    circularRadioButton_->setChecked(true);
    gratingRadioButton_ = new QRadioButton(tr("Grating stimulus"), group);
    gratingRadioButton_->setObjectName(u"GratingStimulusRadioButton"_s);
    gratingRadioButton_->setGeometry(10, 58, 220, 24);
    // A radio button's handler runs when it becomes checked, by a click or from code; the one
    // that loses its check runs nothing.
    connect(circularRadioButton_, &QRadioButton::toggled, this, [this](bool checked) {
        // Until handlersAttached_ is set, a check made from code, during building or while loading
        // settings, runs no handler.
        if (checked && handlersAttached_)
            circularStimulusRadioButtonClick();
    });
    connect(gratingRadioButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && handlersAttached_)
            gratingStimulusRadioButtonClick();
    });

    createEditors(page, parameterEditorSpecs(), Page::Stimulus);

    invertedCheckBox_ = new QCheckBox(tr("Inverted stimulus"), page);
    invertedCheckBox_->setObjectName(u"InvertedStimulusCheckBox"_s);
    invertedCheckBox_->setGeometry(3, 490, 250, 24);
    connect(invertedCheckBox_, &QCheckBox::toggled, this, &MainWindow::invertedStimulusCheckBoxClick);

    createHiddenButton(page, u"CreateStimulusButton"_s, tr("Create stimulus"), 520,
                       Computation::Stimulus);
    createResetButton(Page::Stimulus, u"ResetStimulusButton"_s,
                      tr("Reset stimulus settings"), 32,
                      &MainWindow::resetStimulusButtonClick);
}

void MainWindow::createExperimentPage(QWidget* page)
{
    // The experiment table has Model::ExperimentLength rows and two headings, radius and average
    // spike frequency.
    auto* table = new ValueTable(tr("Radius of stimulus"), tr("Average spike frequency"),
                                 Model::ExperimentLength, this);
    // The grid leaves two rows under it for the lab's choices (LabControls.h).
    experimentTableName_ = tr("Experiment results");
    // The grid is 162 pixels tall with a 100-pixel first column; the table's name is kept in
    // experimentTableName_ as the grid's accessible name.
    createGrid(page, u"CircularStimulusOfVariableRadiusExperimentStringGrid"_s, experimentTableName_,
               table, 100, 162);

    // The range caption's name, text and place come from a shared label spec rather than from
    // constants here.
    const LabelSpec& caption = rangeCaptionLabelSpec();
    createLabel(page, caption.objectName,
                shownCaption(caption.caption),
                caption.box.left, caption.box.top);
    createEditors(page, rangeEditorSpecs(), Page::Experiment);

    experiment_ = new ExperimentPanel(page, *model_, *table);
    // Changing the lab's choices marks the session as changed.
    connect(&experiment_->lab(), &LabControls::changed, this, &MainWindow::markSessionChanged);
    connect(experiment_, &ExperimentPanel::runClicked, this,
            &MainWindow::circularStimulusOfVariableRadiusExperimentButtonClick);

    createResetButton(Page::Experiment, u"ResetCircularExperimentButton"_s,
                      tr("Reset circular experiment settings"), 32,
                      &MainWindow::resetCircularExperimentButtonClick);
    createPinBar(page, Page::Experiment, 32);
}

void MainWindow::createPsthPage(QWidget* page, SoundOutput* soundOutput)
{
    // The PSTH table is kept in psthTable_, with Model::PSTHLength rows.
    psthTable_ = new ValueTable(tr("Time"), tr("Spike frequency"), Model::PSTHLength, this);
    // Time needs only a 64-pixel first column; the grid is 292 pixels tall.
    createGrid(page, u"PSTHStringGrid"_s, tr("PSTH values"), psthTable_, 64, 292);

    createEditors(page, parameterEditorSpecs(), Page::PSTH);
    createHiddenButton(page, u"CalculatePeriStimulusTimeHistogramButton"_s,
                       tr("Calculate peri-stimulus-time-histogram (PSTH)"), 520, Computation::PSTH);
    createResetButton(Page::PSTH, u"ResetPSTHButton"_s,
                      tr("Reset PSTH settings"), 29,
                      &MainWindow::resetPsthButtonClick);
    createPinBar(page, Page::PSTH, 29);
    createSpikePanel(page, soundOutput);
}

// A read-only, word-wrapped text view that fills the About page, with scroll bars only when the
// text overflows.
void MainWindow::createAboutPage(QWidget* page)
{
    aboutMemo_ = new QPlainTextEdit(page);
    aboutMemo_->setObjectName(u"AboutMemo"_s);
    aboutMemo_->setAccessibleName(tr("About"));
    aboutMemo_->setReadOnly(true);
    aboutMemo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    aboutMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    aboutMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Sizes the window so its client area is ClientWidth × ClientHeight, then centres it on its
// screen's available area. Without a screen, the window keeps its position.
void MainWindow::placeWindow()
{
    // The status bar tells about pins; the client area keeps its size above it.
    resize(ClientWidth,
           ClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (const QScreen* screen = this->screen()) {
        // A window-sized rectangle moved so its centre lies on the available area's centre. For
        // example, a 1035-wide window on a 1920-wide area leaves about 442 pixels on each side.
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace tessaly
