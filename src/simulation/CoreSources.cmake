# The sources of the simulation core, in standard C++ without Qt: the desktop build and the
# browser build (tests/wasm) compile the same list.
set(TESSALY_CORE_SOURCES
  ModelState.cpp
  NumberFormat.cpp
  FieldRadius.cpp
  ReceptiveField.cpp
  Stimulus.cpp
  SortDelays.cpp
  Psth.cpp
  Experiment.cpp
  AreaSummation.cpp
  ParameterLimits.cpp
  MysteryNeuron.cpp
  MysteryGuess.cpp
  PlotCurve.cpp
  PinList.cpp
  ParameterCaptions.cpp
  ParameterTable.cpp
  ModelSnapshot.cpp
  PictureFormats.cpp
  PoissonProcess.cpp
  SpikeTrains.cpp
  SpikeSound.cpp
  SpikeCount.cpp
  ProtocolSettings.cpp
)
