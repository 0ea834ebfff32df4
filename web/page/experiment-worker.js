// The variable-radius experiment, off the page's thread: a neuron of its own takes the page's
// parameters, then the radii are computed in short slices, with the progress posted after each
// and a stop request honoured between two slices.
/* global createTessaly */
importScripts("tessaly-core.js");

const corePromise = createTessaly();
// Radii are computed in slices of about this many milliseconds, each followed by its progress
// and a look at the messages: a frame's time, so the plot moves smoothly and Stop acts at once,
// without a message per radius slowing the run.
const SliceMs = 16;
let stopRequested = false;

// Lets queued messages (a stop request) in between two steps.
function nextTurn() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}

// One neuron for every run: a new one would first build the default field, only to have it
// replaced by the page's parameters. Each run sets every value afresh.
let neuron = null;

async function run(parameterValues) {
  const core = await corePromise;
  neuron ??= new core.Neuron();
  neuron.setParameterValues(parameterValues);
  const message = neuron.experimentBegin();
  if (message) {
    postMessage({ type: "refused", message });
    return;
  }
  let progress = { done: 0, total: 0 };
  let slice = 0;  // the first radius alone, so that the progress shows at once
  for (;;) {
    const sliceStart = performance.now();
    do {
      progress = neuron.experimentStep(1);
    } while (progress.done < progress.total && performance.now() - sliceStart < slice);
    slice = SliceMs;
    postMessage({ type: "progress", done: progress.done, total: progress.total,
                  values: neuron.experimentValues() });
    if (progress.done >= progress.total) break;
    await nextTurn();
    if (stopRequested) break;
  }
  postMessage({
    type: "finished",
    stopped: progress.done < progress.total,
    done: progress.done,
    total: progress.total,
    values: neuron.experimentValues(),
    fieldRadius: neuron.fieldRadius(),
    csv: neuron.experimentCsvText(),
  });
}

onmessage = (event) => {
  if (event.data.type === "stop") {
    stopRequested = true;
  } else if (event.data.type === "run") {
    stopRequested = false;
    run(event.data.parameterValues).catch((error) => postMessage({ type: "refused", message: String(error) }));
  }
};
