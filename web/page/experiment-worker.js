// The variable-radius experiment, off the page's thread: a neuron of its own takes the page's
// parameters, then one radius is computed per step, with the progress posted after each and
// a stop request honoured between two steps.
/* global createTessaly */
importScripts("tessaly-core.js");

const corePromise = createTessaly();
let stopRequested = false;

// Lets queued messages (a stop request) in between two steps.
function nextTurn() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
}

async function run(parameterValues) {
  const core = await corePromise;
  const neuron = new core.Neuron();
  try {
    neuron.setParameterValues(parameterValues);
    const message = neuron.experimentBegin();
    if (message) {
      postMessage({ type: "refused", message });
      return;
    }
    let progress = { done: 0, total: 0 };
    for (;;) {
      progress = neuron.experimentStep(1);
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
  } finally {
    neuron.delete();
  }
}

onmessage = (event) => {
  if (event.data.type === "stop") {
    stopRequested = true;
  } else if (event.data.type === "run") {
    stopRequested = false;
    run(event.data.parameterValues).catch((error) => postMessage({ type: "refused", message: String(error) }));
  }
};
