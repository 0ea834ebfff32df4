// Times the core in this browser: one PSTH of the default neuron (field and stimulus rebuilt
// each time) and the default experiment, both inside the module and, for the experiment, also
// as the page runs it (in its worker, with the progress messages). The results go into the
// table and, as JSON, into document.body.dataset.results for scripts.
/* global createTessaly */

const core = await createTessaly();

function fastest(times) {
  return Math.min(...times);
}

function experimentInWorker() {
  return new Promise((resolve) => {
    const worker = new Worker("experiment-worker.js");
    const neuron = new core.Neuron();
    const parameterValues = neuron.parameterValues();
    neuron.delete();
    let start = 0;
    worker.onmessage = (event) => {
      if (event.data.type === "finished" || event.data.type === "refused") {
        worker.terminate();
        resolve(performance.now() - start);
      }
    };
    start = performance.now();
    worker.postMessage({ type: "run", parameterValues });
  });
}

const results = {};
core.timePsth(3);  // warm-up
results.psthMs = fastest([core.timePsth(10), core.timePsth(10), core.timePsth(10)]);
results.experimentMs = fastest([core.timeExperiment(), core.timeExperiment(), core.timeExperiment()]);
results.workerExperimentMs = await experimentInWorker();

const body = document.querySelector("#results tbody");
for (const [name, value] of Object.entries(results)) {
  const row = body.insertRow();
  row.insertCell().textContent = name;
  row.insertCell().textContent = value.toFixed(2);
}
document.body.dataset.results = JSON.stringify(results);
document.body.dataset.done = "yes";
