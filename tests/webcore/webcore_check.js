// The web module against the desktop: for each case the module's pictures, PSTH and files
// equal what tessaly-batch and the desktop's own code (tessaly_web_reference) give.
// Usage: node webcore_check.js WEB_DIR BIN_DIR WORK_DIR EXAMPLES_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");

const [webDir, binDir, work, examplesDir] = process.argv.slice(2);
const batch = path.join(binDir, "tessaly-batch");
const reference = path.join(binDir, "tessaly_web_reference");
let failures = 0;

function check(condition, what) {
  if (!condition) {
    failures += 1;
    console.error("FAILED: " + what);
  }
}

// The first differing byte, to say where two outputs part.
function firstDifference(a, b) {
  const length = Math.min(a.length, b.length);
  for (let i = 0; i < length; i += 1) if (a[i] !== b[i]) return i;
  return a.length === b.length ? -1 : length;
}

function sameBytes(actual, expected, what) {
  const a = Buffer.from(actual);
  const b = Buffer.from(expected);
  const at = firstDifference(a, b);
  check(at < 0, `${what}: differs at byte ${at} (lengths ${a.length} and ${b.length})`);
}

function batchRun(args) {
  return execFileSync(batch, args, { stdio: ["ignore", "pipe", "inherit"] });
}

function pngPixels(png) {
  const out = png + ".rgba";
  execFileSync(reference, ["rgba", png, out], { stdio: "inherit" });
  return fs.readFileSync(out);
}

// Each case: the batch tool's arguments and the same neuron reached through the module.
// Exact cases give the same bytes everywhere. The module's cos, sin and exp come from the
// browser build's C library, not from the desktop's: for other angles and neurons they may
// differ in the last bit, which can move a grating's stripe edge by a pixel and the PSTH's
// 15th digit, so there a few pixels may differ and the PSTH agrees to 1e-12 of its largest
// value.
const pictureCases = [
  { name: "default", exact: true, batch: [], steps: () => [] },
  { name: "off-centre", exact: true, batch: ["--example", "off-centre"], steps: (n) => [n.loadExample("off-centre")] },
  {
    name: "moved-grating",
    exact: true,
    batch: ["--example", "grating-horizontal", "--set", "StimulusXOffset=40", "--set", "StimulusYOffset=-25"],
    steps: (n) => [n.loadExample("grating-horizontal"), n.setParameter("StimulusXOffset", "40"),
                   n.setParameter("StimulusYOffset", "-25")],
  },
  {
    name: "inverted-spot",
    exact: true,
    batch: ["--example", "dark-spot", "--set", "RadiusOfStimulus=70"],
    steps: (n) => [n.loadExample("dark-spot"), n.setParameter("RadiusOfStimulus", "70")],
  },
  { name: "distance-25", exact: false, batch: ["--set", "DistanceToSoma=25"], steps: (n) => [n.setParameter("DistanceToSoma", "25")] },
  {
    name: "rotated-grating",
    exact: false,
    batch: ["--example", "grating-vertical", "--set", "StimulusRotationAngle=30"],
    steps: (n) => [n.loadExample("grating-vertical"), n.setParameter("StimulusRotationAngle", "30")],
  },
];

const MostPixelsApart = 10;

function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < Math.min(a.length, b.length); i += 4)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] || a[i + 3] !== b[i + 3]) count += 1;
  return count;
}

function samePicture(actual, expected, exact, what) {
  if (exact || actual.length !== expected.length) {
    sameBytes(actual, expected, what);
    return;
  }
  const count = differingPixels(actual, expected);
  check(count <= MostPixelsApart, `${what}: ${count} pixels differ`);
}

function psthNumbers(text) {
  return text.toString().trim().split("\r\n").map((line) => Number(line.split(", ")[1]));
}

function samePsth(actual, expected, exact, what) {
  if (exact) {
    sameBytes(actual, expected, what);
    return;
  }
  const a = psthNumbers(actual);
  const b = psthNumbers(expected);
  const largest = Math.max(...b.map(Math.abs));
  const apart = a.length === b.length ? Math.max(...a.map((value, i) => Math.abs(value - b[i]))) : Infinity;
  check(apart <= 1e-12 * largest, `${what}: values apart by ${apart}`);
}

async function main() {
  const createTessaly = require(path.resolve(webDir, "tessaly-core.js"));
  const core = await createTessaly();

  for (const c of pictureCases) {
    const dir = path.join(work, c.name);
    fs.mkdirSync(dir, { recursive: true });
    batchRun([...c.batch, "--images", dir, "--psth", path.join(dir, "psth.txt")]);
    const neuron = new core.Neuron();
    const messages = c.steps(neuron).filter((m) => m !== "");
    check(messages.length === 0, `${c.name}: the module reported ${JSON.stringify(messages)}`);
    samePicture(neuron.fieldRGBA(), pngPixels(path.join(dir, "receptive-field.png")), c.exact, `${c.name}: field picture`);
    samePicture(neuron.stimulusRGBA(), pngPixels(path.join(dir, "stimulus.png")), c.exact, `${c.name}: stimulus picture`);
    samePsth(neuron.psthDataText(), fs.readFileSync(path.join(dir, "psth.txt")), c.exact, `${c.name}: PSTH data`);
    neuron.delete();
  }

  // The experiment, stepped as a worker steps it, against the batch tool's file and the
  // desktop's CSV.
  {
    const neuron = new core.Neuron();
    check(neuron.experimentBegin() === "", "experiment: refused to begin");
    let progress;
    let steps = 0;
    do {
      progress = neuron.experimentStep(7);
      steps += 1;
    } while (!progress.finished && steps < 1000);
    check(progress.finished && progress.done === progress.total, `experiment: ended at ${JSON.stringify(progress)}`);
    const file = path.join(work, "experiment.txt");
    batchRun(["--experiment", file]);
    sameBytes(neuron.experimentDataText(), fs.readFileSync(file), "experiment data");
    const defaults = path.join(examplesDir, "default.txt");
    const csv = path.join(work, "experiment.csv");
    execFileSync(reference, ["experiment-csv", defaults, csv], { stdio: "inherit" });
    sameBytes(neuron.experimentCsvText(), fs.readFileSync(csv), "experiment CSV");
    // The user's stimulus is back after the run, as on the desktop.
    check(neuron.value("RadiusOfStimulus") === 36 && neuron.value("StimulusYOffset") === 30,
          "experiment: the stimulus was not given back");
    neuron.delete();
  }

  // Parameter files: read as Load reads them, written as Save writes a new file.
  for (const name of ["off-centre", "grating-vertical", "on-transient"]) {
    const text = fs.readFileSync(path.join(examplesDir, name + ".txt"), "latin1");
    const neuron = new core.Neuron();
    check(neuron.readParameterFile(text, name + ".txt") === "", `${name}: not read`);
    const saved = path.join(work, name + "-saved.txt");
    execFileSync(reference, ["resave", path.join(examplesDir, name + ".txt"), saved], { stdio: "inherit" });
    sameBytes(neuron.parameterFileText(), fs.readFileSync(saved), `${name}: saved parameter file`);
    const batchPsth = batchRun([path.join(examplesDir, name + ".txt"), "--psth", "-"]);
    sameBytes(neuron.psthDataText(), batchPsth, `${name}: PSTH of the file read`);
    neuron.delete();
  }

  // The messages the desktop shows, and nothing changed after a refused text.
  {
    const neuron = new core.Neuron();
    const cases = [
      ["DistanceToSoma", "abc", "\"abc\" is an invalid float"],
      ["DistanceToSoma", " 25", "\" 25\" is an invalid float"],
      ["begin_PSTH_circular_stimulus_of_variable_radius_experiment", "2.5", "\"2.5\" is an invalid integer"],
    ];
    for (const [key, text, message] of cases)
      check(neuron.setParameter(key, text) === message, `${key} "${text}": ${neuron.setParameter(key, text)}`);
    check(neuron.value("DistanceToSoma") === 18, "a refused text changed the value");
    check(neuron.readParameterFile("hello\n", "notes.txt") ===
          "The file \"notes.txt\" holds no Tessaly neuron parameters.", "a file without parameters was read");
    // A typed value between the slider's steps stays as typed while the slider stands still.
    neuron.setParameter("DistanceToSoma", "18.5");
    check(neuron.value("DistanceToSoma") === 18.5, `18.5 became ${neuron.value("DistanceToSoma")}`);
    neuron.setParameter("DistanceToSoma", "25.5");
    check(neuron.value("DistanceToSoma") === 25, `the slider's step did not replace 25.5: ${neuron.value("DistanceToSoma")}`);
    neuron.delete();
  }

  // The mystery neuron of a seed is the batch tool's answer for it.
  for (const seed of [1, 4242, 999999]) {
    const neuron = new core.Neuron();
    check(neuron.startMystery(seed) === "", `mystery ${seed}: refused`);
    const answers = batchRun(["--mystery-answers", `${seed}:${seed}`]).toString().split("\n")[1] + "\n";
    const shown = neuron.revealMystery();
    check(shown.answerLine === answers, `mystery ${seed}: ${JSON.stringify(shown.answerLine)} vs ${JSON.stringify(answers)}`);
    for (const key of ["DistanceToSoma", "ExponentialDecay", "Parameter1", "Parameter2"])
      check(neuron.value(key) === shown[key], `mystery ${seed}: ${key} is not the neuron's`);
    neuron.delete();
  }

  // Every example of the menu loads.
  for (const example of core.exampleList()) {
    const neuron = new core.Neuron();
    check(neuron.loadExample(example.name) === "", `example ${example.name} did not load`);
    neuron.delete();
  }

  if (failures > 0) process.exit(1);
  console.log("the web module gives the desktop's pictures, PSTH, experiment, files and mystery neurons");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
