// The page: wires its controls to one neuron of the WebAssembly core and shows what the neuron
// holds after every change. The experiment runs in a worker with its own neuron.
/* global createTessaly */
import { ParameterEditor } from "./editors.js";
import { clearPlot, drawCurve } from "./plots.js";
import { picturePixel, StimulusPointer } from "./pointer.js";
import { describeExperiment, describeField, describePsth, describePsthPeak, describeStimulus } from "./descriptions.js";
import { downloadCanvas, downloadText } from "./downloads.js";
import { hiddenFieldPixels, hiddenStimulusPixels } from "./mystery-pictures.js";

const Pages = ["ReceptiveField", "Stimulus", "Experiment", "PSTH"];
const byId = (id) => document.getElementById(id);

const core = await createTessaly();
const neuron = new core.Neuron();
const editors = new Map();
const pointer = new StimulusPointer();
let fieldPixels = null;
let mysterySeed = null;
let experimentCsv = null;

// Messages: one modal box, as the desktop's; afterwards runs the given step.
let afterMessage = null;
function showMessage(text, then = null) {
  const dialog = byId("message-dialog");
  byId("message-text").textContent = text;
  afterMessage = then;
  if (!dialog.open) dialog.showModal();
}
byId("message-dialog").addEventListener("close", () => {
  const then = afterMessage;
  afterMessage = null;
  if (then) then();
});

function report(message) {
  if (message) showMessage(message);
}

// ---- Pictures ------------------------------------------------------------------------------

function putPixels(canvas, bytes) {
  const image = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), 500, 500);
  canvas.getContext("2d").putImageData(image, 0, 0);
}

function stimulusGeometry() {
  return {
    radius: neuron.value("RadiusOfStimulus"),
    xOffset: neuron.value("StimulusXOffset"),
    yOffset: neuron.value("StimulusYOffset"),
  };
}

// The picture under the stimulus preview: the field, or the plain grey of a hidden field.
function previewBackground() {
  return mysterySeed === null ? fieldPixels : hiddenStimulusPixels(fieldPixels, fieldPixels);
}

function drawPreviewDisc(disc) {
  const canvas = byId("stimulus");
  putPixels(canvas, previewBackground());
  const context = canvas.getContext("2d");
  context.fillStyle = "#ffffff";
  context.strokeStyle = "#000000";
  context.lineWidth = 1;
  context.beginPath();
  context.arc(disc.x + 0.5, disc.y + 0.5, Math.max(disc.r, 0), 0, 2 * Math.PI);
  context.fill();
  context.stroke();
}

function showPictures() {
  fieldPixels = neuron.fieldRGBA();
  const stimulusPixels = neuron.stimulusRGBA();
  const hidden = mysterySeed !== null;
  putPixels(byId("receptive-field"), hidden ? hiddenFieldPixels() : fieldPixels);
  putPixels(byId("stimulus"), hidden ? hiddenStimulusPixels(fieldPixels, stimulusPixels) : stimulusPixels);
  byId("receptive-field").setAttribute("aria-label",
    hidden ? "Receptive field of the mystery neuron: hidden until it is revealed"
      : describeField(neuron.text("RadiusOfReceptiveField"), fieldPixels));
  byId("stimulus").setAttribute("aria-label", describeStimulus(neuron, hidden));
}

// ---- PSTH ----------------------------------------------------------------------------------

// The PSTH is computed when it is looked at (its page, its download), as on the desktop: a
// stimulus moved off the field is reported there and not at every move.
function showPsth() {
  if (!neuron.psthComputed()) report(neuron.computePsth());
  drawPsth();
}

function drawPsth() {
  if (!neuron.psthComputed()) {
    clearPlot(byId("psth"), "");
    byId("psth").setAttribute("aria-label", "PSTH plot: not computed for the present parameters");
    byId("psth-table").tBodies[0].replaceChildren();
    announcePsth("");
    return;
  }
  // Only the computed bins, against time; the rest hold the spontaneous activity alone.
  const timing = neuron.psthTiming();
  const values = neuron.psthValues().subarray(0, Math.max(timing.computedBins, 1));
  const timeScale = timing.timeScale;
  const points = Array.from(values, (value, bin) => [bin * timeScale, value]);
  drawCurve(byId("psth"), points, {
    xLabel: "Time (time units)",
    yLabel: "Spike frequency",
    xMax: (values.length - 1) * timeScale,
    shaded: { from: timing.switchOnBin * timeScale, to: timing.switchOffTime, label: "Stimulus on" },
  });
  announcePsth(describePsthPeak(values, timeScale));
  byId("psth").setAttribute("aria-label", describePsth(values, timeScale, timing.switchOffTime));
  const body = byId("psth-table").tBodies[0];
  const rows = neuron.psthTableRows().map(([bin, value]) => {
    const row = document.createElement("tr");
    for (const text of [bin, value]) {
      const cell = document.createElement("td");
      cell.textContent = text;
      row.append(cell);
    }
    return row;
  });
  body.replaceChildren(...rows);
}

// A polite live region: a screen reader says it once the user pauses. Set only when it
// changes, so that redrawing the same PSTH is not announced again; cleared while the PSTH is
// blank, so that the next one computed is.
function announcePsth(text) {
  const region = byId("psth-announcement");
  if (region.textContent !== text) region.textContent = text;
}

// ---- Everything the neuron holds -----------------------------------------------------------

function showAll() {
  for (const [key, editor] of editors) editor.update(neuron.parameterInfo(key));
  const grating = neuron.value("StimulusType") === 2;
  byId("stimulus-spot").checked = !grating;
  byId("stimulus-grating").checked = grating;
  byId("InvertedStimulus").checked = neuron.value("InvertedStimulus") === 1;
  editors.get("StimulusRotationAngle").element.hidden = !grating;
  showPictures();
  if (shownPage === "PSTH") showPsth();
  else drawPsth();
}

function afterChange(message) {
  report(message);
  showAll();
}

function apply(key, text) {
  const message = neuron.setParameter(key, text);
  showAll();
  return message;
}

function buildEditors() {
  const callbacks = {
    onApply: apply,
    onSlide: (key, value) => afterChange(neuron.sliderValue(key, value)),
    onPreview: (key) => {
      if (["RadiusOfStimulus", "StimulusXOffset", "StimulusYOffset"].includes(key)) {
        const geometry = stimulusGeometry();
        geometry[{ RadiusOfStimulus: "radius", StimulusXOffset: "xOffset", StimulusYOffset: "yOffset" }[key]] =
          Number(editors.get(key).slider.value);
        drawPreviewDisc({
          x: 250 + Math.floor(geometry.xOffset),
          y: 250 - Math.floor(geometry.yOffset),
          r: geometry.radius,
        });
      }
    },
    onMessage: showMessage,
  };
  for (const key of neuron.parameterKeys()) {
    const info = neuron.parameterInfo(key);
    if (!info.hasEditor) continue;
    const container = document.querySelector(`.editors[data-page="${info.page}"]`);
    if (container) editors.set(key, new ParameterEditor(container, info, callbacks));
  }
}

// ---- Pages ---------------------------------------------------------------------------------

let shownPage = "ReceptiveField";

function selectPage(name) {
  shownPage = name;
  if (name === "PSTH") showPsth();
  for (const page of Pages) {
    const selected = page === name;
    byId(`tab-${page}`).setAttribute("aria-selected", String(selected));
    byId(`page-${page}`).hidden = !selected;
  }
}

function wirePages() {
  for (const page of Pages) byId(`tab-${page}`).addEventListener("click", () => selectPage(page));
  // Arrow keys move between the tabs, as in any tab list.
  document.querySelector('[role="tablist"]').addEventListener("keydown", (event) => {
    const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (!step) return;
    const current = Pages.findIndex((page) => byId(`tab-${page}`).getAttribute("aria-selected") === "true");
    const next = Pages[(current + step + Pages.length) % Pages.length];
    selectPage(next);
    byId(`tab-${next}`).focus();
  });
  selectPage("ReceptiveField");
}

// ---- The stimulus on the picture -----------------------------------------------------------

function wireStimulusPointer() {
  const canvas = byId("stimulus");
  let held = false;
  const moved = (event) => {
    if (running) return;
    const [x, y] = picturePixel(canvas, event);
    const { cursor, preview } = pointer.move(x, y, stimulusGeometry(), held);
    canvas.style.cursor = cursor;
    if (preview) drawPreviewDisc(preview);
  };
  canvas.addEventListener("pointermove", moved);
  canvas.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    // A finger has no hover, so the press arms the mode and, as the first move of the drag,
    // holds it: a drag does what the point it started on offers, however fast it moves.
    held = true;
    moved(event);
    event.preventDefault();
  });
  const released = (event) => {
    if (!held) return;
    held = false;
    canvas.style.cursor = "default";
    const [x, y] = picturePixel(canvas, event);
    const change = pointer.release(x, y);
    if (running || !change) {
      showPictures();
      return;
    }
    const clamp = (key, value) => {
      const info = neuron.parameterInfo(key);
      return String(Math.min(Math.max(value, info.minimum), info.maximum));
    };
    let message = "";
    if ("radius" in change) {
      message = neuron.setParameter("RadiusOfStimulus", clamp("RadiusOfStimulus", change.radius));
    } else {
      message = neuron.setParameter("StimulusXOffset", clamp("StimulusXOffset", change.xOffset)) ||
        neuron.setParameter("StimulusYOffset", clamp("StimulusYOffset", change.yOffset));
    }
    afterChange(message);
  };
  canvas.addEventListener("pointerup", released);
  canvas.addEventListener("pointercancel", () => {
    held = false;
    pointer.disarm();
    showPictures();
  });
}

function wireStimulusChoices() {
  for (const id of ["stimulus-spot", "stimulus-grating"]) {
    byId(id).addEventListener("change", () => afterChange(neuron.setParameter("StimulusType", byId(id).value)));
  }
  byId("InvertedStimulus").addEventListener("change", () =>
    afterChange(neuron.setParameter("InvertedStimulus", byId("InvertedStimulus").checked ? "1" : "0")));
}

// ---- Experiment ----------------------------------------------------------------------------

const worker = new Worker("experiment-worker.js");
let running = false;

function setRunning(state) {
  running = state;
  // The button pressed is disabled: focus goes on to the other one rather than to the body,
  // unless the user has moved it elsewhere meanwhile.
  const [from, to] = state ? ["run-experiment", "stop-experiment"] : ["stop-experiment", "run-experiment"];
  const moveFocus = [byId(from), document.body, null].includes(document.activeElement);
  byId("run-experiment").disabled = state;
  byId("stop-experiment").disabled = !state;
  if (moveFocus) byId(to).focus();
  for (const key of ["begin_PSTH_circular_stimulus_of_variable_radius_experiment",
    "end_PSTH_circular_stimulus_of_variable_radius_experiment"]) {
    const editor = editors.get(key);
    if (editor) {
      editor.field.disabled = state;
      editor.slider.disabled = state;
    }
  }
  byId("download-experiment-csv").disabled = state || experimentCsv === null;
  byId("download-experiment").disabled = state || experimentCsv === null;
}

// done: the radii computed so far (0 .. done - 1); total: how many the run computes.
function drawExperiment(values, done, total) {
  const points = [];
  for (let radius = 0; radius < done && radius < values.length; ++radius) points.push([radius, values[radius]]);
  drawCurve(byId("experiment"), points, {
    xLabel: "Radius of stimulus (pixels)",
    yLabel: "Average spike frequency",
    xMax: Math.max(total - 1, 1),
    colour: "#ff0000",
  });
}

function wireExperiment() {
  clearPlot(byId("experiment"), "Run the experiment to see its results.");
  byId("run-experiment").addEventListener("click", () => {
    experimentCsv = null;
    setRunning(true);
    byId("experiment-progress").value = 0;
    byId("experiment-status").textContent = "Running…";
    worker.postMessage({ type: "run", parameterValues: neuron.parameterValues() });
  });
  byId("stop-experiment").addEventListener("click", () => worker.postMessage({ type: "stop" }));
  worker.onmessage = (event) => {
    const message = event.data;
    if (message.type === "refused") {
      setRunning(false);
      byId("experiment-status").textContent = "";
      showMessage(message.message);
    } else if (message.type === "progress") {
      byId("experiment-progress").max = Math.max(message.total, 1);
      byId("experiment-progress").value = message.done;
      byId("experiment-status").textContent = `Radius ${message.done} of ${message.total}`;
      drawExperiment(message.values, message.done, message.total);
    } else if (message.type === "finished") {
      experimentCsv = message.csv;
      setRunning(false);
      drawExperiment(message.values, message.done, message.total);
      byId("experiment-status").textContent = message.stopped
        ? `Stopped after radius ${message.done} of ${message.total}.` : "Finished.";
      byId("experiment").setAttribute("aria-label", describeExperiment(message.values, message.done));
    }
  };
}

// ---- Files, examples, mystery --------------------------------------------------------------

function wireFiles() {
  byId("open-parameters").addEventListener("change", async () => {
    const file = byId("open-parameters").files[0];
    if (!file) return;
    if (file.size > core.parameterFileSizeLimit()) {
      byId("open-parameters").value = "";
      showMessage(core.parameterFileTooLargeMessage(file.name));
      return;
    }
    const text = await file.text();
    afterChange(neuron.readParameterFile(text, file.name));
    byId("open-parameters").value = "";
  });
  byId("download-parameters").addEventListener("click",
    () => downloadText(neuron.parameterFileText(), "neuron-parameters.txt"));
  byId("download-receptive-field").addEventListener("click",
    () => downloadCanvas(byId("receptive-field"), "receptive-field.png"));
  byId("download-stimulus").addEventListener("click", () => downloadCanvas(byId("stimulus"), "stimulus.png"));
  byId("download-psth").addEventListener("click", () => downloadCanvas(byId("psth"), "psth.png"));
  byId("download-experiment").addEventListener("click",
    () => downloadCanvas(byId("experiment"), "experiment.png"));
  byId("download-psth-data").addEventListener("click", () => {
    showPsth();
    downloadText(neuron.psthDataText(), "psth.txt");
  });
  byId("download-experiment-csv").addEventListener("click", () => {
    if (experimentCsv !== null) downloadText(experimentCsv, "experiment.csv");
  });
}

function wireExamples() {
  const select = byId("example");
  for (const example of core.exampleList()) {
    const option = document.createElement("option");
    option.value = example.name;
    option.textContent = example.title;
    option.dataset.description = example.description;
    select.append(option);
  }
  const describe = () => {
    byId("example-description").textContent = select.selectedOptions[0]?.dataset.description ?? "";
  };
  select.addEventListener("change", describe);
  byId("load-example").addEventListener("click", () => {
    endMystery();
    afterChange(neuron.loadExample(select.value));
    describe();
  });
}

function concealNeuron(concealed) {
  for (const [key, editor] of editors) {
    if (neuron.parameterInfo(key).page === "ReceptiveField") editor.conceal(concealed);
  }
}

function endMystery() {
  mysterySeed = null;
  byId("mystery").hidden = true;
  byId("mystery-verdict").textContent = "";
  concealNeuron(false);
}

function wireMystery() {
  byId("mystery-seed").value = String(core.freshMysterySeed());
  byId("start-mystery").addEventListener("click", () => {
    const text = byId("mystery-seed").value.trim();
    if (!/^[0-9]+$/.test(text)) {
      showMessage(core.typedSeedRange().message);
      return;
    }
    const message = neuron.startMystery(Number(text));
    if (message) {
      showMessage(message);
      return;
    }
    mysterySeed = Number(text);
    byId("mystery").hidden = false;
    byId("mystery-answer").textContent = "";
    byId("mystery-label").textContent = `Mystery neuron, seed ${mysterySeed}: probe it with the stimulus.`;
    concealNeuron(true);
    showAll();
  });
  byId("guess-mystery").addEventListener("click", () => {
    const radius = Number(byId("guess-radius").value);
    const verdict = neuron.judgeGuess(radius, byId("guess-centre").value === "on");
    byId("mystery-verdict").textContent = verdict.text;
  });
  byId("reveal-mystery").addEventListener("click", () => {
    const answer = neuron.revealMystery();
    endMystery();
    byId("mystery-answer").textContent = answer.answerLine.trimEnd();
    showAll();
    selectPage("ReceptiveField");
  });
}

// ---- Start ---------------------------------------------------------------------------------

buildEditors();
wirePages();
wireStimulusPointer();
wireStimulusChoices();
wireExperiment();
wireFiles();
wireExamples();
wireMystery();
showAll();
byId("loading").hidden = true;
document.body.dataset.ready = "yes";
